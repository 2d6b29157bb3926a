// Values whose upper two digits add up to their lower two, descending.
#include "screening-300.h"

static bool meets(int v)
{
	Digits d = digits_of(v);
	return d.th + d.hu == d.te + d.un;
}

static void upper_digits_equal_lower_descending()
{
	screen_300(meets);
	sort_descending(b, cnt);
}

int main()
{
	run_write_then_print_chosen(upper_digits_equal_lower_descending);
	end_run(0);
}
