// Counts and averages of the numbers read from in.dat to its end: the
// reading to the end of the file that all the family's programs share, and
// the globals, reader, computation, writer and driver of the integer
// programs, each of which adds the test that selects values.
#pragma once

#include "frame.h"

// How the reading of in.dat ended when it did not reach the end of the
// file: the size of the table that a number to keep found full, and the
// place (counted from 1) of the item that is not a number.  0 when not.
extern int full_table_size;
extern int item_not_a_number;

// Scans items with scan() (one number, then a comma if one follows) from
// fp to the end of the file and appends to table[count..] those that
// keep() accepts.  scan() returns 1 when it stored a number, EOF when only
// white space was left, and 0 at an item that cannot start a number (a
// letter, a second comma, a blank before a comma), where every later scan
// would stop too: reading ends there.  A number to keep that finds the
// table full ends it as well.
template <class T, int N>
void scan_until_eof(FILE *fp, int (*scan)(FILE *fp, T *x), T (&table)[N], int &count, bool (*keep)(T x))
{
	T x;
	int items = 0, r;
	while ((r = scan(fp, &x)) == 1) {
		items++;
		if (!keep(x))
			continue;
		if (count == N) {
			full_table_size = N;
			return;
		}
		table[count++] = x;
	}
	// After a read error the text that stopped the scan was never seen (a
	// lone sign may have been all of it): the read error is the only note.
	if (r == 0 && !ferror(fp))
		item_not_a_number = items + 1;
}

// The same from in.dat.  Returns 1 when in.dat cannot be opened, else 0.
template <class T, int N>
int read_until_eof(int (*scan)(FILE *fp, T *x), T (&table)[N], int &count, bool (*keep)(T x))
{
	FILE *fp = try_open_input("in.dat");
	if (fp == NULL)
		return 1;
	scan_until_eof(fp, scan, table, count, keep);
	close_input(fp, "in.dat");
	return 0;
}

// After the normal output: when the reading of in.dat stopped before its
// end, says where on standard error and ends with status 1.
void stop_if_not_read_to_end(const char *what);

extern int values[200];
extern int total_count;
extern int selected_count;
extern double selected_average;

// Reads every "%d," item of in.dat into values.  Returns 1 when in.dat
// cannot be opened, else 0.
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
