// The root of x = cos x, by iterating x = cos x from 0 until two successive
// values are closer than 1e-6.
#include "frame.h"

#include <cmath>

static double cosine_fixed_point_root()
{
	double previous, current = 0.0;
	do {
		previous = current;
		current = cos(previous);
	} while (fabs(previous - current) >= 1e-6);
	return current;
}

static void write_cosine_fixed_point_root()
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%f\n", cosine_fixed_point_root());
	close_output(fp, "out.dat");
}

static void run_cosine_fixed_point_root()
{
	printf("实根=%f\n", cosine_fixed_point_root());
	printf(" %f\n", cos(cosine_fixed_point_root()) - cosine_fixed_point_root());
	write_cosine_fixed_point_root();
}

int main()
{
	run_cosine_fixed_point_root();
	end_run(0);
}
