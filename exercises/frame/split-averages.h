// Split averages of 300 integers: the family's globals, computation, writer
// and driver.  Each program adds the test that splits the values.
#pragma once

#include "frame.h"

extern int values[300];
extern int cnt;
extern double pzj1, pzj2;

// Counts the values that pass and averages those that pass (pzj1) and
// those that fail (pzj2).  A side with no values averages 0/0, a NaN.
void split_averages(bool (*passes)(int v));

// Writes cnt, pzj1 and pzj2 to out.dat.
void write_count_and_two_averages();

// The driver: read, compute, write out.dat, then show the three results.
void run_then_print_split_averages(void (*compute)());
