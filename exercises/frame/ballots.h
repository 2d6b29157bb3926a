// Counting of 100 ten-candidate ballots: the family's globals, reader,
// writer and drivers.  Each program adds the rule that makes a ballot
// valid.
#pragma once

#include "frame.h"

extern char ballots[100][11];
extern int vote_counts[10];

// Reads the first 100 lines of in.dat, ten bytes of each, into ballots.
// Returns 1 when in.dat cannot be opened or ends before the hundredth
// ballot, else 0.
int read_ballots();

// The number of marks (the character 1) among ballot i's ten bytes.
int marks_of(int i);

// Adds 1 to the count of every candidate that ballot i marks.
void count_ballot(int i);

// Writes each count to out.dat and shows it, file line then console line.
void write_vote_counts();

// The drivers: clear the counts, read (stopping with the program's message
// when that fails), compute, write.  They differ only in the message.
void run_ballot_count(void (*compute)());
void run_ballot_count_spaced(void (*compute)());
