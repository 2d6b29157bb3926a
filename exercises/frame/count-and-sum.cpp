/*
 * Holds the cnt and sum that each search fills, zeroed before every search.
 */
#include "count-and-sum.h"

int cnt;
int sum;

void run_count_and_sum(void (*search)(), void (*show)())
{
	sum = 0;
	cnt = 0;
	search();
	show();
	write_cnt_sum();
}

void write_cnt_sum()
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%d\n", cnt, sum);
	close_output(fp, "out.dat");
}
