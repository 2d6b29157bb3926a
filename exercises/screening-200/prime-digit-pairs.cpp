// Values whose thousands-tens and units-hundreds pairs are both prime,
// descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	if (d.th == 0 || d.un == 0)
		return false;
	int p = digit_pair(d.th, d.te), q = digit_pair(d.un, d.hu);
	return is_prime_half(p) != 0 && is_prime_half(q) != 0;
}

static void prime_digit_pairs()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(prime_digit_pairs);
	end_run(0);
}
