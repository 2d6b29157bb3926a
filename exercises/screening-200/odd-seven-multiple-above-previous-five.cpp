// Odd multiples of 7 above each of the previous five values, descending.
#include "screening-200.h"

static bool meets(int i)
{
	int v = values[i];
	return is_odd(v) && v % 7 == 0 && above_previous_five(i);
}

static void odd_seven_multiple_above_previous_five()
{
	screen(5, 199, meets);
	sort_descending(b, cnt);
}

int main()
{
	run_print_chosen_then_write(odd_seven_multiple_above_previous_five);
	end_run(0);
}
