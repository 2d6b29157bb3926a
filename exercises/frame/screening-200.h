// Screening of 200 integers into a sorted list: the family's globals,
// reader, driver and writer.  Each program adds its computation, which
// fills b and cnt from values.
#pragma once

#include "frame.h"

extern int values[200];
extern int b[200];
extern int cnt;

// Reads 200 integers with "%d" from in.dat into values.
void read_200_ints_whitespace();

// The driver: read, compute, show the count and list, write out.dat.
void run_print_chosen_then_write(void (*compute)());

// Stores v as the next chosen value.
inline void choose(int v) { b[cnt++] = v; }

// Tests indices first to last in turn and chooses values[i] for each i that
// meets the condition.
void screen(int first, int last, bool (*meets)(int i));

// Neighbour conditions, each strict against all five neighbours.
bool below_next_five(int i);
bool above_next_five(int i);
bool above_previous_five(int i);
