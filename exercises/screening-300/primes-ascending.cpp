// Primes, ascending; every value below 2 counts as one.
#include "screening-300.h"

static bool meets(int v)
{
	return is_prime_below(v) != 0;
}

static void primes_ascending()
{
	screen_300(meets);
	sort_ascending(b, cnt);
}

int main()
{
	run_write_then_print_chosen(primes_ascending);
	end_run(0);
}
