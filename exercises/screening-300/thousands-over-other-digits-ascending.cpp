// Values whose thousands digit exceeds the sum of the other three, ascending.
#include "screening-300.h"

static bool meets(int v)
{
	Digits d = digits_of(v);
	return d.th - d.hu - d.te - d.un > 0;
}

static void thousands_over_other_digits_ascending()
{
	screen_300(meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_write_then_print_chosen(thousands_over_other_digits_ascending);
	end_run(0);
}
