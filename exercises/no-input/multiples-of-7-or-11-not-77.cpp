// The numbers from 7 to 1000 divisible by 7 or by 11 but not by 77.
#include "frame.h"

static void multiples_of_7_or_11_not_77(int *multiples, int *count)
{
	*count = 0;
	for (int i = 7; i <= 1000; i++)
		if ((i % 7 == 0 || i % 11 == 0) && i % 77 != 0)
			multiples[(*count)++] = i;
}

// Fields of five, ten a line; the last, short line has no line break.
static void put_multiples(FILE *fp, const int *multiples, int count)
{
	for (int k = 0; k < count; k++)
		fprintf(fp, (k + 1) % 10 == 0 ? "%5d\n" : "%5d", multiples[k]);
}

// Computes its own list again, as the file part of the exercise does.
static void write_multiples_of_7_or_11_not_77()
{
	int multiples[1000], multiple_count;

	FILE *fp = open_output("out.dat");
	multiples_of_7_or_11_not_77(multiples, &multiple_count);
	put_multiples(fp, multiples, multiple_count);
	close_output(fp, "out.dat");
}

static void run_multiples_of_7_or_11_not_77()
{
	int multiples[1000], multiple_count;

	multiples_of_7_or_11_not_77(multiples, &multiple_count);
	put_multiples(stdout, multiples, multiple_count);
	write_multiples_of_7_or_11_not_77();
}

int main()
{
	run_multiples_of_7_or_11_not_77();
	end_run(0);
}
