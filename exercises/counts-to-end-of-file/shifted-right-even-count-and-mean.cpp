// Count and average of the numbers that are even when shifted right by one
// bit (the shift keeps the sign).
#include "counts-to-end-of-file.h"

static bool passes(int v)
{
	return (v >> 1) % 2 == 0;
}

static void shifted_right_even_count_and_mean()
{
	count_and_average(passes);
}

int main()
{
	run_checked_print_count_average(shifted_right_even_count_and_mean);
	end_run(0);
}
