// Even values whose units digit is at least the sum of the other three,
// ascending.
#include "screening-200.h"

static bool meets(int i)
{
	Digits d = digits_of(values[i]);
	return d.un - d.th - d.hu - d.te >= 0 && is_even(values[i]);
}

static void even_units_not_under_other_digits_ascending()
{
	screen(0, 199, meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(even_units_not_under_other_digits_ascending);
	end_run(0);
}
