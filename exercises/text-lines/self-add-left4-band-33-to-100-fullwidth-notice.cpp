// As self-add-left4-band-33-to-100, the shifted byte read signed (which
// changes no result), with the full-width notice when in.dat cannot be
// opened.
#include "text-lines.h"

static void self_add_left4_band_33_to_100_fullwidth_notice()
{
	rewrite_rows(add_left4_in_band_33_to_100<signed char>);
}

int main()
{
	run_text_lines_with_open_check_fullwidth(self_add_left4_band_33_to_100_fullwidth_notice);
	end_run(0);
}
