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

static void show_stats()
{
	printf("ODD=%d\nEVEN=%d\nAVER= %lf\nTOTFC=%lf\n", odd, even, aver, totfc);
}

static void write_two_counts_mean_variance()
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%d\n%lf\n%lf\n", odd, even, aver, totfc);
	fclose(fp);
}

int main()
{
	run_checked_print_stats(odd_even_counts_mean_and_variance, show_stats,
	    write_two_counts_mean_variance);
}
