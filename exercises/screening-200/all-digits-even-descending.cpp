// Values whose four digits are all even, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	return is_even(d.th) && is_even(d.hu) && is_even(d.te) && is_even(d.un);
}

static void all_digits_even_descending()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(all_digits_even_descending);
	end_run(0);
}
