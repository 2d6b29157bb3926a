// Top ten of 200 integers by their last three digits: the family's globals,
// reader and writer.  Each program adds its sort order; its driver is
// run_read_compute_write.
#pragma once

#include "frame.h"

extern int values[200];
extern int top_ten[10];

// The key the programs sort by: v % 1000, negative for a negative v.
inline int last_three_digits(int v) { return v % 1000; }

// Reads 200 integers with "%d," from in.dat into values.
void read_200_ints_comma();

// Sorts values by the exchange sort under out_of_order and copies the first
// ten into top_ten.
void sort_and_take_top_ten(bool (*out_of_order)(int a, int b));

// Shows "i=<position>,<value>" for each of top_ten and writes the value to
// out.dat, console line then file line.
void print_and_write_top_ten();
