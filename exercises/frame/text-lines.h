// Rewriting each line of a short text: the family's table of lines, its
// reader, writer and drivers, the row rules that two programs share, and
// the byte cipher.  Each program adds its computation, which rewrites rows
// 0 to line_count - 1 of text_lines in place.
#pragma once

#include "frame.h"

#include <cstring>

enum {
	MAX_LINES = 50,   // rows of the table
	LINE_READ = 80,   // a row is read with fgets(row, LINE_READ, ...): 79 characters at most
	ROW_BYTES = LINE_READ + 1,  // one spare byte, as a rewritten row may grow by one
};

extern char text_lines[MAX_LINES][ROW_BYTES];
extern int line_count;

// Fills text_lines and line_count from in.dat, one row for each fgets of
// LINE_READ bytes, its line feed dropped.  Returns 1 when in.dat cannot be
// opened (nothing read), else 0.  Stops at MAX_LINES rows.
int read_text_lines();

// Shows rows 0 to line_count - 1 on the console and writes them to out.dat,
// each console line followed by its file line.  When in.dat held more rows
// than the table (more than the line feed of a last row of 79 characters),
// says so on standard error afterwards and exits with 1.
void write_text_lines();

// The drivers: read, compute, write.  When in.dat cannot be opened they
// print their message and stop without computing or touching out.dat.
void run_text_lines_with_open_check(void (*compute)());
void run_text_lines_with_open_check_fullwidth(void (*compute)());

// Calls rewrite on rows 0 to line_count - 1 in turn, each row taken as
// Byte: signed char or unsigned char, as the program's rule reads a byte
// where its sign changes the result.
template <class Byte>
void rewrite_rows(void (*rewrite)(Byte *row))
{
	for (int i = 0; i < line_count; i++)
		rewrite(reinterpret_cast<Byte *>(text_lines[i]));
}

// The number of bytes before the row's NUL.
template <class Byte>
int row_length(const Byte *row)
{
	return static_cast<int>(strlen(reinterpret_cast<const char *>(row)));
}

// ---- row rules of the programs that differ only in their driver -----------

// From the end down to the second byte, each byte becomes its signed value
// shifted right by four plus its left neighbour; the first gains the old last.
void shift_right4_plus_left_neighbour(signed char *row);

// A byte whose low four bits are 3 to 6 gains them times 16.  Byte is the
// type the shifted byte is read as; either gives the same rows.
template <class Byte>
void add_left4_in_band_33_to_100(Byte *row)
{
	for (int j = 0; row[j] != 0; j++) {
		Byte t = static_cast<Byte>(row[j] << 4);
		if (t > 32 && t <= 100)
			row[j] = static_cast<Byte>(row[j] + t);
	}
}

// Each byte gains its signed value shifted right by four.
void add_signed_right4(signed char *row);

// ---- the byte cipher ------------------------------------------------------

// Replaces every byte p of every row by val = p * k modulo 256 (k odd),
// except where val <= 32 or keep(p, val) holds.
void cipher_lines(int k, bool (*keep)(int p, int val));

inline bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }
inline bool is_lower(int c) { return c >= 'a' && c <= 'z'; }
inline bool is_letter(int c) { return is_upper(c) || is_lower(c); }
