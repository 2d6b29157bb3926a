// Averages of the values whose units digit exceeds the sum of the other
// three, and of the rest.
#include "split-averages.h"

static bool passes(int v)
{
	Digits d = digits_of(v);
	return d.un - d.th - d.hu - d.te > 0;
}

static void units_over_other_digits_averages()
{
	split_averages(passes);
}

int main()
{
	run_then_print_split_averages(units_over_other_digits_averages);
	end_run(0);
}
