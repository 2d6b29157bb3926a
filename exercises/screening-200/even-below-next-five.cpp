// Even values below each of the next five values, ascending.
#include "screening-200.h"

static bool meets(int i)
{
	return is_even(values[i]) && below_next_five(i);
}

static void even_below_next_five()
{
	screen(0, 194, meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(even_below_next_five);
	end_run(0);
}
