// The primes from 800 down to 501 added with alternating signs, the first
// one added.
#include "count-and-sum.h"

static void alternating_prime_sum_800_to_501()
{
	int sign = -1;
	for (int n = 800; n > 500; n--)
		if (is_prime_half(n)) {
			cnt++;
			sign = -sign;
			sum += sign * n;
		}
}

static void show_cnt_and_sum()
{
	printf("素数的个数=%d\n", cnt);
	printf("按要求计算的值=%d\n", sum);
}

int main()
{
	run_count_and_sum(alternating_prime_sum_800_to_501, show_cnt_and_sum);
	end_run(0);
}
