// Averages of the values whose outer digits add up to their inner ones,
// and of the rest.
#include "split-averages.h"

static bool passes(int v)
{
	Digits d = digits_of(v);
	return d.th + d.un == d.hu + d.te;
}

static void outer_digits_equal_inner_averages()
{
	split_averages(passes);
}

int main()
{
	run_then_print_split_averages(outer_digits_equal_inner_averages);
	end_run(0);
}
