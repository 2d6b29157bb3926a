// Odd values whose thousands and units digits add up to their hundreds and
// tens digits, ascending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	return d.th + d.un == d.hu + d.te && is_odd(values[i]);
}

static void odd_outer_digits_equal_inner()
{
	screen(0, 199, meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(odd_outer_digits_equal_inner);
	end_run(0);
}
