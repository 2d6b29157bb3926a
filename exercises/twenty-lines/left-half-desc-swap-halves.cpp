// Each row: its left half sorted descending, then moved behind the right
// half and the middle byte.
#include "twenty-lines.h"

static void rewrite(signed char *row, int len)
{
	sort_bytes_descending(row, 0, len / 2);
	swap_halves(row, len);
}

static void left_half_desc_swap_halves()
{
	for_each_row(rewrite);
}

int main()
{
	run_read_compute_write(read_twenty_lines, left_half_desc_swap_halves, write_twenty_lines);
	end_run(0);
}
