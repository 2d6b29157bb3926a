// The three-digit primes whose units plus tens digit, modulo 10, is their
// hundreds digit.
#include "count-and-sum.h"

// Divisors below m / 2: exact for the three-digit values it is given.
static int is_prime_below_half(int m)
{
	for (int i = 2; i < m / 2; i++)
		if (m % i == 0)
			return 0;
	return 1;
}

static void primes_units_plus_tens_is_hundreds()
{
	for (int i = 100; i <= 999; i++) {
		int hundreds = i / 100;
		int tens = (i - 100 * hundreds) / 10;
		int units = i % 10;
		if ((units + tens) % 10 == hundreds && is_prime_below_half(i)) {
			cnt++;
			sum += i;
		}
	}
}

static void show_cnt_and_sum()
{
	printf("素数的个数=%d\n", cnt);
	// The sum line ends without a line break.
	printf("满足条件素数值的和=%d", sum);
}

int main()
{
	run_count_and_sum(primes_units_plus_tens_is_hundreds, show_cnt_and_sum);
	end_run(0);
}
