// For the series 1, 1, 3, 7, 17, ... (each term the one before last plus
// twice the last), how many leading terms keep the sum below 100, 1000 and
// 10000.
#include "frame.h"

int n_for_threshold[3];

// The series goes on from one threshold to the next; it is not restarted.
static void recurrence_sum_thresholds()
{
	int a1 = 1, a2 = 1, s = 2, n = 1, M = 10;
	for (int k = 0; k < 3; k++) {
		M = M * 10;
		while (s < M) {
			int t = a1 + 2 * a2;
			s = s + t;
			n = n + 1;
			a1 = a2;
			a2 = t;
		}
		printf("m=%d,n=%d\n", M, n);
		n_for_threshold[k] = n;
	}
}

static void write_recurrence_sum_thresholds()
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%d\n%d\n", n_for_threshold[0], n_for_threshold[1], n_for_threshold[2]);
	close_output(fp, "out.dat");
}

static void run_recurrence_sum_thresholds()
{
	recurrence_sum_thresholds();
	printf("M=100, n=%d\nM=1000, n=%d\nM= 10000, n=%d\n", n_for_threshold[0], n_for_threshold[1],
	       n_for_threshold[2]);
	write_recurrence_sum_thresholds();
}

int main()
{
	run_recurrence_sum_thresholds();
	end_run(0);
}
