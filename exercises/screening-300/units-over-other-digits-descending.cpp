// Values whose units digit exceeds the sum of the other three, descending.
#include "screening-300.h"

static bool meets(int v)
{
	Digits d = digits_of(v);
	return d.un - d.th - d.hu - d.te > 0;
}

static void units_over_other_digits_descending()
{
	screen_300(meets);
	sort_descending(b, cnt);
}

int main()
{
	run_write_then_print_chosen(units_over_other_digits_descending);
	end_run(0);
}
