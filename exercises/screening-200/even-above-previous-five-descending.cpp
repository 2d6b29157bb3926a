// Even values above each of the previous five values, descending.
#include "screening-200.h"

static bool meets(int i)
{
	return is_even(values[i]) && above_previous_five(i);
}

static void even_above_previous_five_descending()
{
	screen(5, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(even_above_previous_five_descending);
	end_run(0);
}
