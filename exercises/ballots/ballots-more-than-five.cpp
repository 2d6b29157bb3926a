// Counts the ballots that mark more than five candidates.
#include "ballots.h"

static void ballots_more_than_five()
{
	for (int i = 0; i < 100; i++)
		if (marks_of(i) > 5)
			count_ballot(i);
}

int main()
{
	run_ballot_count(ballots_more_than_five);
	end_run(0);
}
