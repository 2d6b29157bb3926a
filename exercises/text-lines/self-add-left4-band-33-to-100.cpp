// A byte whose low four bits are 3 to 6 gains those bits times 16; the
// shifted byte is read unsigned.
#include "text-lines.h"

static void self_add_left4_band_33_to_100()
{
	rewrite_rows(add_left4_in_band_33_to_100<unsigned char>);
}

int main()
{
	run_text_lines_with_open_check(self_add_left4_band_33_to_100);
	end_run(0);
}
