// The order in which 100 people in a circle leave when every 10th is
// counted out, counting from the first.
#include "frame.h"

int circle_size;
int count_step;
int start_pos;
int circle[100];

// The people still in are at positions 1 to i (circle[0] to circle[i - 1]);
// each one out is moved behind them, so that circle[99] ends holding the
// first out and circle[0] the one left.
static void josephus_100_every_10th()
{
	int s = start_pos;
	for (int p = 1; p <= circle_size; p++)
		circle[p - 1] = p;
	for (int i = circle_size; i >= 2; i--) {
		s = (s + count_step - 1) % i;
		if (s == 0)
			s = i;
		int w = circle[s - 1];
		for (int p = s; p <= i - 1; p++)
			circle[p - 1] = circle[p];
		circle[i - 1] = w;
	}
}

// Ten a line in the order people left: a blank after each on the console,
// fields of four in the file.
static void write_josephus_100_every_10th()
{
	FILE *fp = open_output("out.dat");
	for (int i = 99; i >= 0; i--) {
		printf("%4d ", circle[i]);
		fprintf(fp, "%4d", circle[i]);
		if (i % 10 == 0) {
			printf("\n");
			fprintf(fp, "\n");
		}
	}
	close_output(fp, "out.dat");
}

static void run_josephus_100_every_10th()
{
	count_step = 10;
	circle_size = 100;
	start_pos = 1;
	josephus_100_every_10th();
	write_josephus_100_every_10th();
}

int main()
{
	run_josephus_100_every_10th();
	end_run(0);
}
