// Each row: its left half sorted descending and its right half ascending,
// in place; the middle byte of an odd length stays where it is.
#include "twenty-lines.h"

static void rewrite(signed char *row, int len)
{
	int h = len / 2;

	sort_bytes_descending(row, 0, h);
	sort_bytes_ascending(row, len - h, len);
}

static void half_sort_left_desc_right_asc()
{
	for_each_row(rewrite);
}

int main()
{
	run_read_compute_write(read_twenty_lines, half_sort_left_desc_right_asc, write_twenty_lines);
	end_run(0);
}
