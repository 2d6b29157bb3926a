// Values whose four digits are all odd, descending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	return is_odd(d.th) && is_odd(d.hu) && is_odd(d.te) && is_odd(d.un);
}

static void all_digits_odd()
{
	screen(0, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(all_digits_odd);
	end_run(0);
}
