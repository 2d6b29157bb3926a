/*
 * Reads 1000 integers from in.dat, averages the odd and the even ones apart, and writes a count,
 * both means and totfc to out.dat.
 */
#include "means-and-variance.h"

#include <cstring>

int values[1000];
int odd, even;
double ave1, ave2, aver, totfc;

int read_1000_ints_comma_checked()
{
	FILE *fp = try_open_input("in.dat");
	if (fp == NULL)
		return 1;
	scan_ints(fp, percent_d_comma, values, 1000);
	close_input(fp, "in.dat");
	return 0;
}

void odd_even_means()
{
	for (int i = 0; i < 1000; i++) {
		if (is_odd(values[i])) {
			odd++;
			ave1 += values[i];
		} else {
			even++;
			ave2 += values[i];
		}
	}
	// odd, even and both sums start at zero as globals, so one call gives the means.
	ave1 = ave1 / (odd * 1.0);
	ave2 = ave2 / (even * 1.0);
}

void write_count_two_means_variance(int count)
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%lf\n%lf\n%lf\n", count, ave1, ave2, totfc);
	close_output(fp, "out.dat");
}

void read_or_stop()
{
	memset(values, 0, sizeof values);
	if (read_1000_ints_comma_checked() != 0)
		stop_with_message("数据文件in.dat不能打开! \a\n");
}
