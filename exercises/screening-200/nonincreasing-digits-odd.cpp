// Odd values whose digits never increase from the thousands to the units, ascending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	return d.th >= d.hu && d.hu >= d.te && d.te >= d.un && is_odd(values[i]);
}

static void nonincreasing_digits_odd()
{
	screen(0, 199, meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(nonincreasing_digits_odd);
	end_run(0);
}
