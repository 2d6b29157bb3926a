/*
 * Reads 200 integers, sorts them by a program's order, keeps the first ten and shows and writes
 * them.
 */
#include "top-ten.h"

int values[200];
int top_ten[10];

void read_200_ints_comma()
{
	read_ints(percent_d_comma, values, 200);
}

void sort_and_take_top_ten(bool (*out_of_order)(int a, int b))
{
	// Reorders all 200 values in place.
	exchange_sort(values, 200, out_of_order);
	for (int i = 0; i < 10; i++)
		top_ten[i] = values[i];
}

void print_and_write_top_ten()
{
	FILE *fp = open_output("out.dat");
	for (int i = 0; i < 10; i++) {
		printf("i=%d,%d\n", i + 1, top_ten[i]);
		fprintf(fp, "%d\n", top_ten[i]);
	}
	close_output(fp, "out.dat");
}
