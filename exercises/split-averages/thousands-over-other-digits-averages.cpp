// Averages of the values whose thousands digit exceeds the sum of the
// other three, and of the rest.
#include "split-averages.h"

static bool passes(int v)
{
	Digits d = digits_of(v);
	return d.th - d.hu - d.te - d.un > 0;
}

static void thousands_over_other_digits_averages()
{
	split_averages(passes);
}

int main()
{
	run_then_print_split_averages(thousands_over_other_digits_averages);
	end_run(0);
}
