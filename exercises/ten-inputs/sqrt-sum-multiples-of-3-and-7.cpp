// The square root of the sum of the numbers from 7 to n - 1 that are
// divisible by 3 and by 7, for n = 1000 and for ten n of in.dat.
#include "frame.h"

#include <climits>
#include <cmath>

// The sum after every STRIDE-th multiple of 21 reached so far: an n near
// the top of the int range takes a hundred million additions, and ten such
// n would take them ten times over.  A later n starts from the checkpoint
// below it, which holds exactly what the additions up to there give.
enum { STRIDE = 1 << 20 };
static double checkpoint[INT_MAX / 21 / STRIDE + 1];
static long long checkpoints_known = 1; // checkpoint[0] is the empty sum

static double sqrt_sum_multiples_of_3_and_7(int n)
{
	// Divisible by 3 and by 7 means divisible by 21, and 21 is the first
	// such number from 7 on: the multiples 21 * q below n, q >= 1, added in
	// ascending order.
	long long count = n > 21 ? (n - 1) / 21 : 0;
	long long j = count / STRIDE;
	if (j >= checkpoints_known)
		j = checkpoints_known - 1;
	double sum = checkpoint[j];
	for (long long q = j * STRIDE + 1; q <= count; q++) {
		sum = static_cast<double>(21 * q) * 1.0 + sum;
		if (q % STRIDE == 0 && q / STRIDE == checkpoints_known)
			checkpoint[checkpoints_known++] = sum;
	}
	return sqrt(sum);
}

// A failed read keeps the previous n, so its result is written again.
static void evaluate_ten_inputs_checked()
{
	FILE *in = try_open_input("in.dat");
	if (in == NULL)
		stop_with_message("数据文件in.dat不存在!");
	FILE *out = open_output("out.dat");
	IntScanner inputs{in, percent_d};
	int n = 0;
	for (int i = 0; i < 10; i++) {
		inputs.next(n);
		fprintf(out, "%f\n", sqrt_sum_multiples_of_3_and_7(n));
	}
	close_input(in, "in.dat");
	close_output(out, "out.dat");
}

static void run_demo_then_file_loop()
{
	printf("自然数之和的平方根=%f\n", sqrt_sum_multiples_of_3_and_7(1000));
	evaluate_ten_inputs_checked();
}

int main()
{
	run_demo_then_file_loop();
	end_run(0);
}
