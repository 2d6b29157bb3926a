// Counts and averages of the integers read from in.dat to its end: the
// globals, reader, computation, writer and driver of the integer programs.
// Each adds the test that selects values.
#pragma once

#include "frame.h"

extern int values[200];
extern int total_count;
extern int selected_count;
extern double selected_average;

// Reads "%d," items from in.dat to its end into values.  Returns 1 when
// in.dat cannot be opened, else 0.  Reading stops early at an item that
// cannot start a number, or when a number finds values full.
int read_ints_comma_until_eof();

// Counts the non-zero values as the file's numbers, then counts and
// averages those of the first total_count slots that pass the test.
void count_and_average(bool (*passes)(int v));

// Sum of the digits of v's "%04d" text, taken over its first four
// characters; a minus sign counts as '-' - '0', that is -3.
int digit_sum_of_text(int v);

// Writes total_count, selected_count and selected_average to out.dat.
void write_two_counts_and_average();

// The driver: read (a missing in.dat stops the program with its message),
// compute, show the three results, write out.dat.
void run_checked_print_count_average(void (*compute)());
