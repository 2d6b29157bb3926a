// Averages of the primes (every value below 2 counts as one) and of the
// rest.
#include "split-averages.h"

static bool passes(int v)
{
	return is_prime_below(v) != 0;
}

static void prime_and_nonprime_averages()
{
	split_averages(passes);
}

int main()
{
	run_then_print_split_averages(prime_and_nonprime_averages);
	end_run(0);
}
