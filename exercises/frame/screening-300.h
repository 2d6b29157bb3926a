// Screening of 300 integers into a sorted list: the family's globals and
// driver.  Each program adds its computation, which fills b and cnt from
// values.
#pragma once

#include "frame.h"

extern int values[300];
extern int b[300];
extern int cnt;

// The driver: read, compute, write out.dat, then show the count and the
// numbered list.
void run_write_then_print_chosen(void (*compute)());

// Chooses, in input order, every value that meets the condition.
void screen_300(bool (*meets)(int v));
