// Values whose thousands-tens pair is odd, not a multiple of 5 and below the
// even units-hundreds pair, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	if (d.th == 0 || d.un == 0)
		return false;
	int p = digit_pair(d.th, d.te), q = digit_pair(d.un, d.hu);
	return p < q && is_odd(p) && p % 5 != 0 && is_even(q);
}

static void digit_pairs_odd_below_even()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(digit_pairs_odd_below_even);
	end_run(0);
}
