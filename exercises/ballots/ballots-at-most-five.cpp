// Counts the ballots that mark at most five candidates.
#include "ballots.h"

static void ballots_at_most_five()
{
	for (int i = 0; i < 100; i++)
		if (marks_of(i) <= 5)
			count_ballot(i);
}

int main()
{
	run_ballot_count_spaced(ballots_at_most_five);
	end_run(0);
}
