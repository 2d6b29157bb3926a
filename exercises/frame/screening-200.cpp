/*
 * Reads 200 integers, lets a program's test pick values by index, shows the chosen count and
 * values, then writes them to out.dat.
 */
#include "screening-200.h"

int values[200];
int b[200];
int cnt;

void read_200_ints_whitespace()
{
	read_ints(percent_d, values, 200);
}

void run_print_chosen_then_write(void (*compute)())
{
	read_200_ints_whitespace();
	compute();
	printf("满足条件的数=%d\n", cnt);
	for (int i = 0; i < cnt; i++)
		printf("%d ", b[i]);
	printf("\n");
	write_count_and_list(b, cnt);
}

void screen(int first, int last, bool (*meets)(int i))
{
	for (int i = first; i <= last; i++)
		if (meets(i))
			choose(values[i]);
}

// Reads values[i + 1] to values[i + 5], so i may be at most 194.
bool below_next_five(int i)
{
	for (int k = 1; k <= 5; k++)
		if (!(values[i] < values[i + k]))
			return false;
	return true;
}

bool above_next_five(int i)
{
	for (int k = 1; k <= 5; k++)
		if (!(values[i] > values[i + k]))
			return false;
	return true;
}

// Needs i of at least 5.
bool above_previous_five(int i)
{
	for (int k = 1; k <= 5; k++)
		if (!(values[i] > values[i - k]))
			return false;
	return true;
}
