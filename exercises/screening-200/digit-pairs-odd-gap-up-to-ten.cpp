// Values whose odd thousands-tens pair exceeds the odd units-hundreds pair
// by 1 to 10, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	if (d.th == 0 || d.un == 0)
		return false;
	int p = digit_pair(d.th, d.te), q = digit_pair(d.un, d.hu);
	return p - q > 0 && p - q <= 10 && is_odd(p) && is_odd(q);
}

static void digit_pairs_odd_gap_up_to_ten()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(digit_pairs_odd_gap_up_to_ten);
	end_run(0);
}
