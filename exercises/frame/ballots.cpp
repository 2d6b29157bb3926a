#include "ballots.h"

#include <cstring>

char ballots[100][11];
int vote_counts[10];

// One line buffer of 12 characters serves every line, and it starts
// zeroed: a line longer than 12 characters goes on in the next read, and a
// ballot cut from a line shorter than ten takes its line break, its NUL
// and what earlier lines left in the buffer.
int read_ballots()
{
	char line[13] = {};
	FILE *fp = try_open_input("in.dat");
	if (fp == NULL)
		return 1;
	for (int i = 0; i < 100; i++) {
		if (fgets(line, sizeof line, fp) == NULL) {
			close_input(fp, "in.dat");
			return 1;
		}
		memcpy(ballots[i], line, 10);
		ballots[i][10] = '\0';
	}
	close_input(fp, "in.dat");
	return 0;
}

int marks_of(int i)
{
	int n = 0;
	for (int k = 0; k < 10; k++)
		if (ballots[i][k] == '1')
			n++;
	return n;
}

void count_ballot(int i)
{
	for (int k = 0; k < 10; k++)
		if (ballots[i][k] == '1')
			vote_counts[k]++;
}

void write_vote_counts()
{
	FILE *fp = open_output("out.dat");
	for (int i = 0; i < 10; i++) {
		fprintf(fp, "%d\n", vote_counts[i]);
		printf("第%d个人的选票数=%d\n", i + 1, vote_counts[i]);
	}
	close_output(fp, "out.dat");
}

static void run_ballot_count_with(void (*compute)(), const char *message)
{
	memset(vote_counts, 0, sizeof vote_counts);
	if (read_ballots() != 0)
		stop_with_message(message);
	compute();
	write_vote_counts();
}

void run_ballot_count(void (*compute)())
{
	run_ballot_count_with(compute, "选票数据文件in.dat不能打开!\a\n");
}

void run_ballot_count_spaced(void (*compute)())
{
	run_ballot_count_with(compute, "选票数据文件in.dat不能打开! \a\n");
}
