// The k least values above m that is_prime_below accepts, for m and k typed
// at the console and for ten pairs of in.dat.  Every value below 2 passes
// that test, so a negative m lists m + 1 up to 1 first.
#include "frame.h"

#include <climits>

enum { MAX_PRIMES = 1000 };

static bool listing_cut;

// Fills primes_found with the values in ascending order and returns how
// many it found: k, or 0 for k <= 0, but never more than the array holds
// nor past the largest int.
static int k_primes_after_m(int m, int k, int *primes_found)
{
	if (k > MAX_PRIMES)
		k = MAX_PRIMES;
	int i = 0;
	while (i < k && m < INT_MAX) {
		m++;
		if (is_prime_below(m))
			primes_found[i++] = m;
	}
	return i;
}

// After a listing shorter than k asked for: says why on standard error.
static void note_if_cut(int k, int listed)
{
	if (k <= 0 || listed == k)
		return;
	listing_cut = true;
	if (listed == MAX_PRIMES)
		note(NULL, "k = %d: only the first %d values are listed", k, MAX_PRIMES);
	else
		note(NULL, "no value above %d fits in an int; %d of %d listed", INT_MAX, listed, k);
}

// m is reused as the listing's index, so a pair that fails to read takes
// the number of values just listed as its m, and keeps the previous k; a
// pair cut short after its m keeps the m it read.
static void evaluate_ten_input_pairs()
{
	int m = 0, k = 0, primes_found[MAX_PRIMES];

	FILE *in = open_input("in.dat");
	FILE *out = open_output("out.dat");
	IntScanner pairs{in, "%d"};
	for (int i = 0; i < 10; i++) {
		pairs.next(m);
		pairs.next(k);
		int listed = k_primes_after_m(m, k, primes_found);
		for (m = 0; m < listed; m++)
			fprintf(out, "%d ", primes_found[m]);
		fprintf(out, "\n");
		note_if_cut(k, listed);
	}
	fclose(in);
	close_output(out, "out.dat");
}

static void run_console_demo_then_file_loop()
{
	int m = 0, k = 0, primes_found[MAX_PRIMES];

	printf("\nPlease enter two integers:");
	scan_typed("%d,%d", &m, &k);	// what is not read stays 0
	int listed = k_primes_after_m(m, k, primes_found);
	for (m = 0; m < listed; m++)
		printf("%d ", primes_found[m]);
	printf("\n");
	note_if_cut(k, listed);
	evaluate_ten_input_pairs();
}

int main()
{
	run_console_demo_then_file_loop();
	end_run(listing_cut ? 1 : 0);
}
