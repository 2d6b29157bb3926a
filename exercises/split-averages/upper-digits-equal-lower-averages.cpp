// Averages of the values whose upper two digits add up to their lower two,
// and of the rest.
#include "split-averages.h"

static bool passes(int v)
{
	Digits d = digits_of(v);
	return d.th + d.hu == d.te + d.un;
}

static void upper_digits_equal_lower_averages()
{
	split_averages(passes);
}

int main()
{
	run_then_print_split_averages(upper_digits_equal_lower_averages);
	end_run(0);
}
