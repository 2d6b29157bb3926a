// Each byte from the second on: its signed value shifted right by four plus
// its left neighbour; the first: itself plus the last.
#include "text-lines.h"

static void right4_shift_plus_left_neighbour()
{
	rewrite_rows(shift_right4_plus_left_neighbour);
}

int main()
{
	run_text_lines_with_open_check(right4_shift_plus_left_neighbour);
	end_run(0);
}
