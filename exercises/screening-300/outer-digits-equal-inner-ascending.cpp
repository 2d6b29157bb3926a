// Values whose outer digits add up to their inner ones, ascending.
#include "screening-300.h"

static bool meets(int v)
{
	Digits d = digits_of(v);
	return d.th + d.un == d.hu + d.te;
}

static void outer_digits_equal_inner_ascending()
{
	screen_300(meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_write_then_print_chosen(outer_digits_equal_inner_ascending);
	end_run(0);
}
