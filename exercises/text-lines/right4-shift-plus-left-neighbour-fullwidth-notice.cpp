// As right4-shift-plus-left-neighbour, with the full-width notice when
// in.dat cannot be opened.
#include "text-lines.h"

static void right4_shift_plus_left_neighbour_fullwidth_notice()
{
	rewrite_rows(shift_right4_plus_left_neighbour);
}

int main()
{
	run_text_lines_with_open_check_fullwidth(right4_shift_plus_left_neighbour_fullwidth_notice);
	end_run(0);
}
