// Odd values whose thousands digit is at least the sum of the other three,
// ascending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	return d.th - d.un - d.hu - d.te >= 0 && is_odd(values[i]);
}

static void odd_thousands_at_least_other_digit_sum()
{
	screen(0, 199, meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(odd_thousands_at_least_other_digit_sum);
	end_run(0);
}
