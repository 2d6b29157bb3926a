// Even values whose digits never decrease from the thousands to the units,
// ascending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	return d.th <= d.hu && d.hu <= d.te && d.te <= d.un && is_even(values[i]);
}

static void even_nondecreasing_digits()
{
	screen(0, 199, meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(even_nondecreasing_digits);
	end_run(0);
}
