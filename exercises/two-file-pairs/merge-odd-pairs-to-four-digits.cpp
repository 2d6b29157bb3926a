// Pairs of two odd numbers merged into one: tens of a, tens of b, units
// of b, units of a.  The list ends at the first value not above 0, so a
// negative merged value hides the whole list.
#include "two-file-pairs.h"

static int first_values[100];
static int second_values[100];
static int merged_values[100];
static int merged_count;

// (a / 10) * 1000 + (b / 10) * 100 + (b % 10) * 10 + a % 10, wrapping
// at 32 bits like the rest of the arithmetic instead of overflowing.
static int merge(int a, int b)
{
	unsigned m = unsigned(a / 10) * 1000u + unsigned(b / 10) * 100u +
	    unsigned(b % 10) * 10u + unsigned(a % 10);
	return static_cast<int>(m);
}

static void merge_odd_pairs_to_four_digits()
{
	for (int i = 0; i < 100; i++) {
		int a = first_values[i], b = second_values[i];
		if ((a % 2) & (b % 2))
			merged_values[merged_count++] = merge(a, b);
	}
	sort_ascending(merged_values, merged_count);
}

int main()
{
	run_merge_print_write(first_values, second_values, merged_values,
	    merge_odd_pairs_to_four_digits);
	end_run(0);
}
