// The least term of 1, 2, 3, 5, 8, ... not below t, for t = 1000 and for
// ten t of in.dat.
#include "frame.h"

// The terms are kept wider than int: for t above 1836311903 the least term
// not below t is 2971215073, which no int holds.
static long long least_fibonacci_not_below(int t)
{
	long long previous = 1, current = 1;
	while (current < t) {
		long long scratch = previous;
		previous = current;
		current = scratch + previous;
	}
	return current;
}

// A failed read keeps the previous t, so its result is written again.
static void evaluate_ten_inputs()
{
	FILE *in = open_input("in.dat");
	FILE *out = open_output("out.dat");
	IntScanner inputs{in, percent_d};
	int t = 0;
	for (int i = 0; i < 10; i++) {
		inputs.next(t);
		fprintf(out, "%lld\n", least_fibonacci_not_below(t));
	}
	close_input(in, "in.dat");
	close_output(out, "out.dat");
}

static void run_least_fibonacci_not_below()
{
	int t = 1000;
	printf("n=%d,f=%lld\n", t, least_fibonacci_not_below(t));
	evaluate_ten_inputs();
}

int main()
{
	run_least_fibonacci_not_below();
	end_run(0);
}
