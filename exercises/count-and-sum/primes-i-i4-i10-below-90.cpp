// The i from 3 to 89 for which i, i + 4 and i + 10 are all prime.
#include "count-and-sum.h"

// Divisors up to m / 2; 1 is not prime, every other value below 4 is.
static int is_prime_half_except_one(int m)
{
	if (m == 1)
		return 0;
	int flag = 1;
	for (int i = 2; flag != 0 && i <= m / 2; i++)
		if (m % i == 0)
			flag = 0;
	return flag;
}

static void primes_i_i4_i10_below_90()
{
	for (int i = 3; i < 90; i++)
		if (is_prime_half_except_one(i) && is_prime_half_except_one(i + 4) &&
		    is_prime_half_except_one(i + 10)) {
			cnt++;
			sum += i;
		}
}

static void show_cnt_and_sum()
{
	printf("满足条件的整数的个数=%d\n", cnt);
	printf("满足条件的整数的和值=%d\n", sum);
}

int main()
{
	run_count_and_sum(primes_i_i4_i10_below_90, show_cnt_and_sum);
	end_run(0);
}
