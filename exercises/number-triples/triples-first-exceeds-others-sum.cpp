// Records whose first number exceeds the sum of the other two, by
// first + third ascending.
#include "number-triples.h"

static long long first_plus_third(const NumberTriple &r)
{
	return sum(r.first, r.third);
}

static bool chosen(const NumberTriple &r)
{
	return r.first > sum(r.second, r.third);
}

static int triples_first_exceeds_others_sum()
{
	return choose_and_sort_triples(chosen, first_plus_third, ascending);
}

static void write_triples_first_exceeds_others_sum(int chosen_count)
{
	write_triples_with_key(chosen_count, "第一个数+第三个数", first_plus_third);
}

int main()
{
	run_read_compute_write_counted(triples_first_exceeds_others_sum,
	    write_triples_first_exceeds_others_sum);
	end_run(0);
}
