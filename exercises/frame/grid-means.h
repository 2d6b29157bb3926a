// Counts and a float mean of 200 integers shown as a grid: the family's
// input, reader and writer, and the computation the two odd-even programs
// share.  Each program's driver reads, computes, prints its result line and
// writes out.dat.
#pragma once

#include "frame.h"

extern int values[200];

// The mean of each program, single precision at every step.
extern float pj;

// Fills a[0..199] from in.dat with "%d," and echoes them as 20 lines of
// ten, each number followed by a blank.  Slots not read keep their value.
void read_echo_20x10_ints(int *a);

// Writes the two counts and the mean to out.dat.
void write_two_ints_and_float(int first, int second, float mean);

// The odd-even programs: cnt1 odd and cnt2 even values; pj the sum of the
// values at the subscripts of the given parity (0 even, 1 odd) divided by
// 100.0.
extern int cnt1, cnt2;
void odd_even_counts_and_position_mean(int parity);
