// Values whose units-thousands and hundreds-tens pairs are both even, one of
// them a multiple of 9, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	if (d.un == 0 || d.hu == 0)
		return false;
	int p = digit_pair(d.un, d.th), q = digit_pair(d.hu, d.te);
	return is_even(p) && is_even(q) && (p % 9 == 0 || q % 9 == 0);
}

static void even_digit_pairs_one_divisible_by_nine()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(even_digit_pairs_one_divisible_by_nine);
	end_run(0);
}
