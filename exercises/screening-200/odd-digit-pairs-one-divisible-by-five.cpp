// Values whose thousands-units and hundreds-tens pairs are both odd, one of
// them a multiple of 5, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	if (d.th == 0 || d.hu == 0)
		return false;
	int p = digit_pair(d.th, d.un), q = digit_pair(d.hu, d.te);
	return is_odd(p) && is_odd(q) && (p % 5 == 0 || q % 5 == 0);
}

static void odd_digit_pairs_one_divisible_by_five()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(odd_digit_pairs_one_divisible_by_five);
	end_run(0);
}
