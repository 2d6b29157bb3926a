// The number of even values, the means of the odd and of the even values,
// and the population variance of the even values.
#include "means-and-variance.h"

static void even_count_odd_even_means_even_variance()
{
	odd_even_means();
	for (int i = 0; i < 1000; i++)
		if (is_even(values[i]))
			totfc += squared_deviation(values[i], ave2);
	totfc = totfc / (even * 1.0);
}

static void run_checked_print_stats()
{
	read_or_stop();
	even_count_odd_even_means_even_variance();
	printf("EVEN=%d\nAVE1=%lf\nAVE2= %lf\nTOTFC=%lf\n", even, ave1, ave2, totfc);
	write_count_two_means_variance(even);
}

int main()
{
	run_checked_print_stats();
	end_run(0);
}
