// Values whose pairs units-thousands and hundreds-tens are one odd and one
// even, one of them a multiple of 17, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	if (d.un == 0 || d.hu == 0)
		return false;
	int p = digit_pair(d.un, d.th), q = digit_pair(d.hu, d.te);
	return is_odd(p) != is_odd(q) && (p % 17 == 0 || q % 17 == 0);
}

static void digit_pairs_mixed_parity_div17()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(digit_pairs_mixed_parity_div17);
	end_run(0);
}
