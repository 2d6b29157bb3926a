// Means and variance of 1000 integers: the family's globals, reader,
// writer and driver, and the steps the computations share.
#pragma once

#include "frame.h"

extern int values[1000];
extern int odd, even;
extern double ave1, ave2, aver, totfc;

// Reads 1000 integers with "%d," from in.dat into values.  Returns 1 when
// in.dat cannot be opened, else 0.
int read_1000_ints_comma_checked();

// Counts the odd and the even values and averages each kind: ave1 the odd,
// ave2 the even.  A kind with no values averages 0/0, a NaN.
void odd_even_means();

// The squared deviation of v from mean, in double precision.
inline double squared_deviation(int v, double mean)
{
	double d = v - mean;
	return d * d;
}

// Writes count, ave1, ave2 and totfc to out.dat.
void write_count_two_means_variance(int count);

// The drivers' first steps: clear values and read them.  When in.dat
// cannot be opened the program stops with its message.  Each program's
// driver then computes, prints its results and writes out.dat.
void read_or_stop();
