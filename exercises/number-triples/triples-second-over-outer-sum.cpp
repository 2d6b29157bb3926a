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
	return choose_and_sort_triples(chosen, second_plus_third, descending);
}

static void write_triples_with_sum(int chosen_count)
{
	write_triples_with_key(chosen_count, "第二个数+第三个数", second_plus_third);
}

int main()
{
	run_read_compute_write_counted(triples_second_over_outer_sum, write_triples_with_sum);
	end_run(0);
}
