// Count and mean of the real numbers above 0.001 in in.dat, and the sums
// of their integer and fractional parts.  The numbers are single precision:
// 1.1 is kept as 1.10000002384185791015625.
#include "frame.h"

#include <cmath>

static float real_values[200];
static int real_count;
static double real_average;
static double integer_part_sum;
static double fraction_part_sum;

// Set when a number found real_values full and the rest of in.dat was not
// read.
static bool rest_not_read;

// Numbers not above 0.001 are scanned and dropped.  The float is widened
// exactly before the comparison, so 0.001 itself, whose float lies just
// above the double 0.001, is kept.  A scan that stores nothing before the
// end of the file stands at an item that cannot start a number, where every
// later scan would stop too: reading ends there.
static int read_reals_over_threshold_until_eof()
{
	FILE *fp = try_open_input("in.dat");
	if (fp == NULL)
		return 1;
	float x;
	while (fscanf(fp, "%f,", &x) == 1) {
		if (!((double)x > 0.001))
			continue;
		if (real_count == 200) {
			rest_not_read = true;
			break;
		}
		real_values[real_count++] = x;
	}
	fclose(fp);
	return 0;
}

static void real_numbers_integer_and_fraction_sums()
{
	for (int i = 0; i < real_count; i++) {
		double v = real_values[i];
		// The integer part in a double, which holds that of any float.
		double p = trunc(v);
		integer_part_sum += p;
		fraction_part_sum += v - p;
		real_average += v;
	}
	real_average = real_average / real_count;
}

static void write_count_and_real_sums()
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%.2lf\n%.2lf\n%.2lf\n", real_count, real_average, integer_part_sum,
	    fraction_part_sum);
	fclose(fp);
}

static void run_checked_print_real_sums()
{
	if (read_reals_over_threshold_until_eof() != 0)
		stop_with_message("数据文件in.dat不能打开! \a\n");
	real_numbers_integer_and_fraction_sums();
	printf("文件in.dat中共有实数%d个\n", real_count);
	printf("平均值=%.2lf\n", real_average);
	printf("整数部分值之和=%.2lf\n", integer_part_sum);
	printf("小数部分值之和=%.2lf\n", fraction_part_sum);
	write_count_and_real_sums();
	if (rest_not_read)
		stop_input_not_read("in.dat", 200, "numbers above 0.001");
}

int main()
{
	run_checked_print_real_sums();
}
