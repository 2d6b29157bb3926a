// Pairing the numbers of two files: the family's reader, listing and
// driver.  One program holds its numbers as int, the other as unsigned
// (32-bit, wrapping), so the shared code is written for either element
// type; each program keeps its own tables and its computation.
#pragma once

#include "frame.h"

// Reads up to 100 integers with "%d" from the file name into a.  An
// unsigned table takes each number's 32-bit pattern (-1 becomes
// 4294967295).
template <class T>
void read_100_ints(const char *name, T *a)
{
	FILE *fp = open_input(name);
	IntScanner in{fp, percent_d};
	int v;
	for (int i = 0; i < 100 && in.next(v); i++)
		a[i] = static_cast<T>(v);
	close_input(fp, name);
}

// Reads in1.dat into first and in2.dat into second.
template <class T>
void read_two_files_100_ints(T *first, T *second)
{
	read_100_ints("in1.dat", first);
	read_100_ints("in2.dat", second);
}

// Lists merged values with "%d" until the first that is not above 0 (for
// an unsigned table: the first 0), at most 100.
template <class T>
void list_until_end_mark(FILE *fp, const T *merged)
{
	for (int i = 0; i < 100 && merged[i] > T(0); i++)
		fprintf(fp, "%d\n", static_cast<int>(merged[i]));
}

// The writer: the same listing in out.dat.
template <class T>
void write_values_until_end_mark(const T *merged)
{
	FILE *fp = open_output("out.dat");
	list_until_end_mark(fp, merged);
	close_output(fp, "out.dat");
}

// The driver: clear merged, read both files, compute, list merged on the
// console, then write it.
template <class T>
void run_merge_print_write(T *first, T *second, T *merged, void (*compute)())
{
	for (int i = 0; i < 100; i++)
		merged[i] = 0;
	read_two_files_100_ints(first, second);
	compute();
	list_until_end_mark(stdout, merged);
	write_values_until_end_mark(merged);
}
