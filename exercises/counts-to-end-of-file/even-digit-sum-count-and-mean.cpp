// Count and average of the numbers whose four-digit text has an even
// digit sum.
#include "counts-to-end-of-file.h"

static bool passes(int v)
{
	return digit_sum_of_text(v) % 2 == 0;
}

static void even_digit_sum_count_and_mean()
{
	count_and_average(passes);
}

int main()
{
	run_checked_print_count_average(even_digit_sum_count_and_mean);
	end_run(0);
}
