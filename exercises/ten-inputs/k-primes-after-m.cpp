// The k least values above m that is_prime_below accepts, for m and k typed
// at the console and for ten pairs of in.dat.  Every value below 2 passes
// that test, so a negative m lists m + 1 up to 1 first.
#include "frame.h"

#include <climits>
#include <cstring>

enum { MAX_PRIMES = 1000 };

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

// The listings cut short so far, each told once on standard error: a pair
// that fails to read keeps the previous k, so a cut can come back with the
// same numbers.  The typed pair and the ten of in.dat are all there can be.
struct Cut {
	const char *source;
	int k, listed;
};
static Cut cuts_told[1 + 10];
static int cuts_count;

static bool told_before(const char *source, int k, int listed)
{
	for (int i = 0; i < cuts_count; i++) {
		const Cut &c = cuts_told[i];
		if (strcmp(c.source, source) == 0 && c.k == k && c.listed == listed)
			return true;
	}
	return false;
}

// After a listing shorter than k asked for: says why on standard error,
// naming where the pair came from, unless it said so already.
static void note_if_cut(const char *source, int k, int listed)
{
	if (k <= 0 || listed == k || told_before(source, k, listed))
		return;
	cuts_told[cuts_count++] = {source, k, listed};
	if (listed == MAX_PRIMES)
		note(source, "k = %d: only the first %d values are listed", k, MAX_PRIMES);
	else
		note(source, "no value above %d fits in an int; %d of %d listed", INT_MAX, listed, k);
}

// m is reused as the listing's index, so a pair that fails to read takes
// the number of values just listed as its m, and keeps the previous k; a
// pair cut short after its m keeps the m it read.
static void evaluate_ten_input_pairs()
{
	int m = 0, k = 0, primes_found[MAX_PRIMES];

	FILE *in = open_input("in.dat");
	FILE *out = open_output("out.dat");
	IntScanner pairs{in, percent_d};
	for (int i = 0; i < 10; i++) {
		pairs.next(m);
		pairs.next(k);
		int listed = k_primes_after_m(m, k, primes_found);
		for (m = 0; m < listed; m++)
			fprintf(out, "%d ", primes_found[m]);
		fprintf(out, "\n");
		note_if_cut("in.dat", k, listed);
	}
	close_input(in, "in.dat");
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
	note_if_cut("standard input", k, listed);
	evaluate_ten_input_pairs();
}

int main()
{
	run_console_demo_then_file_loop();
	end_run(cuts_count > 0 ? 1 : 0);
}
