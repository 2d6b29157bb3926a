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
	read_or_stop();
	odd_count_odd_even_means_odd_variance();
	printf("ODD=%d\nAVE1=%lf\nAVE2= %lf\nTOTFC=%lf\n", odd, ave1, ave2, totfc);
	write_count_two_means_variance(odd);
}

int main()
{
	run_odd_count_odd_even_means_odd_variance();
	end_run(0);
}
