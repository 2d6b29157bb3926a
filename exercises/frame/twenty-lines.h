// Reordering the bytes of the first 20 lines of a text: the family's table,
// reader and writer, and the sorts its programs build on.  Each program adds
// its computation, which rewrites all 20 rows in place; the frame's
// run_read_compute_write drives reader, computation and writer.
#pragma once

#include "frame.h"

// Row i holds the i-th row read, without its line feed, as a string of at
// most 79 bytes; rows not reached stay empty.  The bytes are signed, so
// 0x80 to 0xFF order below every ASCII character.
extern signed char twenty_lines[20][80];

// Reads in.dat into the rows with a bounded line read of 80 bytes: a line
// longer than 79 bytes goes on in the next row.  The open is not tested, so
// a missing in.dat ends the program by the frame's rule.
void read_twenty_lines();

// Shows each of the 20 rows and writes it to out.dat, console first.
void write_twenty_lines();

// Calls rewrite on each of the 20 rows with the row's length, measured
// before the row changes.
void for_each_row(void (*rewrite)(signed char *row, int len));

// Exchange sorts of row[first] to row[end - 1], comparing signed bytes.
void sort_bytes_ascending(signed char *row, int first, int end);
void sort_bytes_descending(signed char *row, int first, int end);

// Moves the left half of a row of len bytes behind its right half and its
// middle byte (odd len): for len = 5, "abcde" becomes "decab".
void swap_halves(signed char *row, int len);
