/*
 * Splits 300 integers by a program's test, averages each side, writes the count and both averages,
 * then prints them.
 */
#include "split-averages.h"

int values[300];
int cnt;
double pzj1, pzj2;

void split_averages(bool (*passes)(int v))
{
	for (int i = 0; i < 300; i++) {
		if (passes(values[i])) {
			pzj1 += values[i];
			cnt++;
		} else {
			pzj2 += values[i];
		}
	}
	// With 100 passing values, pzj1 divides by 100 and pzj2 by 200.
	pzj1 = pzj1 / cnt;
	pzj2 = pzj2 / (300 - cnt);
}

void write_count_and_two_averages()
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%7.2lf\n%7.2lf\n", cnt, pzj1, pzj2);
	close_output(fp, "out.dat");
}

void run_then_print_split_averages(void (*compute)())
{
	read_300_ints_comma(values);
	compute();
	write_count_and_two_averages();
	printf("cnt=%d\n"
	       "满足条件的平均值pzj1=%7.2lf\n"
	       "不满足条件的平均值pzj2=%7.2lf\n",
	    cnt, pzj1, pzj2);
}
