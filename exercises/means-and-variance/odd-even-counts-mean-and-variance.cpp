// The numbers of odd and of even values, and the mean and population
// variance of all 1000 values (slots not read count as 0).
#include "means-and-variance.h"

static void odd_even_counts_mean_and_variance()
{
	for (int i = 0; i < 1000; i++) {
		if (is_odd(values[i]))
			odd++;
		else
			even++;
		aver += values[i];
	}
	aver = aver / 1000.0;
	for (int i = 0; i < 1000; i++)
		totfc += squared_deviation(values[i], aver);
	totfc = totfc / 1000.0;
}

static void write_two_counts_mean_variance()
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%d\n%lf\n%lf\n", odd, even, aver, totfc);
	close_output(fp, "out.dat");
}

static void run_odd_even_counts_mean_and_variance()
{
	read_or_stop();
	odd_even_counts_mean_and_variance();
	printf("ODD=%d\nEVEN=%d\nAVER= %lf\nTOTFC=%lf\n", odd, even, aver, totfc);
	write_two_counts_mean_variance();
}

int main()
{
	run_odd_even_counts_mean_and_variance();
	end_run(0);
}
