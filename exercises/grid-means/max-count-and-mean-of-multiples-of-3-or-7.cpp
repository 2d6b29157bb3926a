// The largest value (from 0 up) and how often it occurs, and the float mean
// of the multiples of 3 or of 7 (0 and negatives included).
#include "grid-means.h"

static int max, cnt;

static void max_count_and_mean_of_multiples_of_3_or_7()
{
	int n = 0;
	max = 0;
	cnt = 0;
	pj = 0;
	for (int i = 0; i < 200; i++) {
		int v = values[i];
		if (v % 3 == 0 || v % 7 == 0) {
			pj += v;
			n++;
		}
		if (v > max) {
			max = v;
			cnt = 1;
		} else if (v == max) {
			cnt++;
		}
	}
	pj = static_cast<double>(pj) / n;
}

static void run_echo_compute_print_write()
{
	read_echo_20x10_ints(values);
	max_count_and_mean_of_multiples_of_3_or_7();
	printf("\n\nmax=%d,cnt=%d,pj= %6.2f\n", max, cnt, static_cast<double>(pj));
	write_two_ints_and_float(max, cnt, pj);
}

int main()
{
	run_echo_compute_print_write();
	end_run(0);
}
