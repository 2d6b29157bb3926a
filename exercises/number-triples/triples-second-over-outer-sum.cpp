// Records whose second number exceeds the sum of the other two, by
// second + third descending.
#include "number-triples.h"

static long long second_plus_third(const NumberTriple &r)
{
	return sum(r.second, r.third);
}

static bool chosen(const NumberTriple &r)
{
	return r.second > sum(r.first, r.third);
}

static int triples_second_over_outer_sum()
{
	int n = choose_triples(chosen);
	exchange_sort(chosen_triples, n, [](const NumberTriple &a, const NumberTriple &b) {
		return second_plus_third(a) < second_plus_third(b);
	});
	return n;
}

static void write_triples_with_sum(int chosen_count)
{
	write_triples_with_key(chosen_count, "第二个数+第三个数", second_plus_third);
}

int main()
{
	run_read_compute_write_counted(triples_second_over_outer_sum, write_triples_with_sum);
}
