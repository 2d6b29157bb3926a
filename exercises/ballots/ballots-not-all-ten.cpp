// Counts every ballot except one that marks all ten candidates.
#include "ballots.h"

#include <cstring>

static void ballots_not_all_ten()
{
	for (int i = 0; i < 100; i++)
		if (strcmp(ballots[i], "1111111111") != 0)
			count_ballot(i);
}

int main()
{
	run_ballot_count_spaced(ballots_not_all_ten);
	end_run(0);
}
