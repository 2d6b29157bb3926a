// Values whose thousands-tens pair is an even multiple of 5 above the odd
// units-hundreds pair, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	if (d.th == 0 || d.un == 0)
		return false;
	int p = digit_pair(d.th, d.te), q = digit_pair(d.un, d.hu);
	return p > q && is_even(p) && p % 5 == 0 && is_odd(q);
}

static void first_pair_larger_multiple_of_ten_second_odd()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(first_pair_larger_multiple_of_ten_second_odd);
	end_run(0);
}
