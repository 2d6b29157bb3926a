// Count and mean of the real numbers above 0.001 in in.dat, and the sums
// of their integer and fractional parts.  The numbers are single precision:
// 1.1 is kept as 1.10000002384185791015625.
#include "counts-to-end-of-file.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

static float real_values[200];
static int real_count;
static double real_average;
static double integer_part_sum;
static double fraction_part_sum;

// The float is widened exactly before the comparison, so 0.001 itself,
// whose float lies just above the double 0.001, is kept.
static bool above_threshold(float x)
{
	return static_cast<double>(x) > 0.001;
}

enum { ITEM_MAX = 511 };

// Adds c to an item's text; false when the text is full.
static bool append(char *text, int &n, int c)
{
	if (n == ITEM_MAX)
		return false;
	text[n++] = static_cast<char>(c);
	return true;
}

static bool is_digit(int c)
{
	return c >= '0' && c <= '9';
}

// "%f," for numbers in decimal notation only.  The C library's "%f" also
// reads inf, nan and 0x hex numbers; here those are text that is not a
// number, so 0x10 gives 0 and the reading stops at the x.  The item's text
// (sign, digits with at most one point, exponent) is converted as "%f"
// converts it.  Returns 1 when a number was stored.
static int scan_real_comma(FILE *fp, float *x)
{
	char text[ITEM_MAX + 1];
	int n = 0, digits = 0;
	bool point = false;
	int c;
	do
		c = getc(fp);
	while (isspace(c));
	if (c == '+' || c == '-') {
		append(text, n, c);
		c = getc(fp);
	}
	for (; is_digit(c) || (c == '.' && !point); c = getc(fp)) {
		if (!append(text, n, c))
			return 0;
		if (c == '.')
			point = true;
		else
			digits++;
	}
	if (digits == 0)
		return 0;
	if (c == 'e' || c == 'E') {
		if (!append(text, n, c))
			return 0;
		c = getc(fp);
		if (c == '+' || c == '-') {
			if (!append(text, n, c))
				return 0;
			c = getc(fp);
		}
		if (!is_digit(c))
			return 0;
		for (; is_digit(c); c = getc(fp))
			if (!append(text, n, c))
				return 0;
	}
	text[n] = '\0';
	*x = strtof(text, NULL);
	if (c != ',')
		ungetc(c, fp);
	return 1;
}

static int read_reals_over_threshold_until_eof()
{
	return read_until_eof(scan_real_comma, real_values, real_count, above_threshold);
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
	stop_if_rest_not_read("numbers above 0.001");
}

int main()
{
	run_checked_print_real_sums();
}
