// The ten values with the largest last three digits; equal keys put the
// smaller value first.
#include "top-ten.h"

static bool out_of_order(int a, int b)
{
	int ka = last_three_digits(a), kb = last_three_digits(b);
	return ka < kb || (ka == kb && a > b);
}

static void last_three_digits_descending_top_ten()
{
	sort_and_take_top_ten(out_of_order);
}

int main()
{
	run_read_compute_write(read_200_ints_comma, last_three_digits_descending_top_ten,
	    print_and_write_top_ten);
	end_run(0);
}
