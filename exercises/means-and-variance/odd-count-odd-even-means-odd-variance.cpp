// The number of odd values, the means of the odd and of the even values,
// and the population variance of the odd values.
#include "means-and-variance.h"

static void odd_count_odd_even_means_odd_variance()
{
	odd_even_means();
	for (int i = 0; i < 1000; i++)
		if (is_odd(values[i]))
			totfc += squared_deviation(values[i], ave1);
	totfc = totfc / (odd * 1.0);
}

static void run_odd_count_odd_even_means_odd_variance()
{
	run_checked_print_stats(odd_count_odd_even_means_odd_variance,
	    "ODD=%d\nAVE1=%lf\nAVE2= %lf\nTOTFC=%lf\n", odd);
}

int main()
{
	run_odd_count_odd_even_means_odd_variance();
	end_run(0);
}
