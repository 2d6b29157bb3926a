#include "grid-means.h"

int values[200];
int cnt1, cnt2;
float pj;

// Once a scan stores nothing, the rest of the grid shows the slots as they
// are.
void read_echo_20x10_ints(int *a)
{
	FILE *fp = open_input("in.dat");
	IntScanner in{fp, percent_d_comma};
	for (int r = 0; r < 20; r++) {
		for (int c = 0; c < 10; c++) {
			in.next(a[10 * r + c]);
			printf("%d ", a[10 * r + c]);
		}
		printf("\n");
	}
	close_input(fp, "in.dat");
}

void write_two_ints_and_float(int first, int second, float mean)
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%d\n%6.2f\n", first, second, static_cast<double>(mean));
	close_output(fp, "out.dat");
}

void odd_even_counts_and_position_mean(int parity)
{
	cnt1 = 0;
	cnt2 = 0;
	pj = 0;
	for (int i = 0; i < 200; i++) {
		if (is_odd(values[i]))
			cnt1++;
		else
			cnt2++;
		if (i % 2 == parity)
			pj += values[i];
	}
	pj = pj / 100.0;
}
