// Even values whose thousands and tens digits add up to their hundreds and
// units digits, ascending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	return d.th + d.te == d.hu + d.un && is_even(values[i]);
}

static void even_alternate_digit_sums_equal()
{
	screen(0, 199, meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(even_alternate_digit_sums_equal);
	end_run(0);
}
