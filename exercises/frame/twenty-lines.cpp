/*
 * Holds twenty rows of in.dat as signed bytes, has each program rewrite every row in place, and
 * shows and writes them.
 */
#include "twenty-lines.h"

#include <cstring>

signed char twenty_lines[20][80];

static char *text(signed char *row)
{
	return reinterpret_cast<char *>(row);
}

void read_twenty_lines()
{
	FILE *fp = open_input("in.dat");
	read_rows(fp, twenty_lines);
	close_input(fp, "in.dat");
}

void write_twenty_lines()
{
	show_and_write_rows(twenty_lines, 20);
}

void for_each_row(void (*rewrite)(signed char *row, int len))
{
	for (int i = 0; i < 20; i++)
		rewrite(twenty_lines[i], static_cast<int>(strlen(text(twenty_lines[i]))));
}

void sort_bytes_ascending(signed char *row, int first, int end)
{
	// Exchanging when the earlier byte is greater gives ascending order.
	exchange_sort(row + first, end - first, [](signed char x, signed char y) { return x > y; });
}

void sort_bytes_descending(signed char *row, int first, int end)
{
	exchange_sort(row + first, end - first, [](signed char x, signed char y) { return x < y; });
}

void swap_halves(signed char *row, int len)
{
	signed char work[80];
	int h = len / 2;

	memcpy(work, row + len - h, h);
	// For len = 4 this copies row[2] to work[2], which the next copy overwrites: "abcd" becomes
	// "cdab".
	work[h] = row[h];	// the middle byte when len is odd
	memcpy(work + len - h, row, h);
	memcpy(row, work, len);
}
