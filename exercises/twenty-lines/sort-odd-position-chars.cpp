// Each row: the bytes at odd positions sorted ascending among themselves;
// the bytes at even positions stay.
#include "twenty-lines.h"

static void rewrite(signed char *row, int len)
{
	for (int j = 1; j < len; j += 2)
		for (int k = j + 2; k < len; k += 2)
			if (row[j] > row[k]) {
				signed char t = row[j];
				row[j] = row[k];
				row[k] = t;
			}
}

static void sort_odd_position_chars()
{
	for_each_row(rewrite);
}

int main()
{
	run_read_compute_write(read_twenty_lines, sort_odd_position_chars, write_twenty_lines);
	end_run(0);
}
