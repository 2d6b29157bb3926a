/*
 * Reads 300 integers, keeps those passing a program's test in b, writes them, then prints each.
 */
#include "screening-300.h"

int values[300];
int b[300];
int cnt;

void run_write_then_print_chosen(void (*compute)())
{
	read_300_ints_comma(values);
	compute();
	write_count_and_list(b, cnt);
	printf("cnt=%d\n", cnt);
	for (int i = 0; i < cnt; i++)
		printf("b[%d]=%d\n", i, b[i]);
}

void screen_300(bool (*meets)(int v))
{
	for (int i = 0; i < 300; i++)
		if (meets(values[i]))
			b[cnt++] = values[i];
}
