// Pairs of one odd and one even number merged as a * 256 + b, in unsigned
// 32-bit arithmetic; values of 2^31 and more are shown as negative.
#include "two-file-pairs.h"

static unsigned first_values[100];
static unsigned second_values[100];
static unsigned merged_values[100];
static int merged_count;

static void merge_mixed_parity_shift_eight()
{
	for (int i = 0; i < 100; i++) {
		unsigned a = first_values[i], b = second_values[i];
		if (a % 2 != b % 2)
			merged_values[merged_count++] = (a << 8) + b;
	}
	exchange_sort(merged_values, merged_count, [](unsigned x, unsigned y) { return x > y; });
}

int main()
{
	run_merge_print_write(first_values, second_values, merged_values,
	    merge_mixed_parity_shift_eight);
	end_run(0);
}
