// Values whose even thousands-tens pair exceeds the even units-hundreds pair
// by 10 to 20, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	if (d.th == 0 || d.un == 0)
		return false;
	int p = digit_pair(d.th, d.te), q = digit_pair(d.un, d.hu);
	return p - q >= 10 && p - q <= 20 && is_even(p) && is_even(q);
}

static void digit_pairs_even_gap_ten_to_twenty()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(digit_pairs_even_gap_ten_to_twenty);
	end_run(0);
}
