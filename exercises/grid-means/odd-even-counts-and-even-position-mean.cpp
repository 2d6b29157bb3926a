// Counts of the odd and the even values, and the float mean of the values
// at even subscripts.
#include "grid-means.h"

static void odd_even_counts_and_even_position_mean()
{
	odd_even_counts_and_position_mean(0);
}

static void run_odd_even_counts_and_even_position_mean()
{
	read_echo_20x10_ints(values);
	odd_even_counts_and_even_position_mean();
	printf("\n\ncnt1=%d,cnt2=%d, pj=%6.2f\n", cnt1, cnt2, static_cast<double>(pj));
	write_two_ints_and_float(cnt1, cnt2, pj);
}

int main()
{
	run_odd_even_counts_and_even_position_mean();
	end_run(0);
}
