// Count and average of the numbers that stay odd when shifted right by one
// bit (the shift keeps the sign, the remainder may be -1).
#include "counts-to-end-of-file.h"

static bool passes(int v)
{
	return (v >> 1) % 2 != 0;
}

static void shifted_right_odd_count_and_mean()
{
	count_and_average(passes);
}

int main()
{
	run_checked_print_count_average(shifted_right_odd_count_and_mean);
	end_run(0);
}
