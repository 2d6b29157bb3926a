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

// The significant digits of a number's text that are kept.  Whether a
// decimal rounds up or down to a float is decided within its first 113
// significant digits (the most that a point halfway between two floats
// has); past those it only matters whether any further digit is not 0.  So
// a text of any length converts as these digits followed, when a later one
// is not 0, by one more digit 1.
enum { KEPT_DIGITS = 120 };

// Beyond a decimal exponent of 100000 every float is 0 or infinite.  A
// written exponent is taken up to 10^15, more than the digits of any file
// can make up for.
static const long long EXPONENT_LIMIT = 100000, WRITTEN_EXPONENT_LIMIT = 1000000000000000;

static long long clamp(long long e, long long limit)
{
	return e > limit ? limit : e < -limit ? -limit : e;
}

// "%f," for numbers in decimal notation only.  The C library's "%f" also
// reads inf, nan and 0x hex numbers; here those are text that is not a
// number, so 0x10 gives 0 and the reading stops at the x.  The item (sign,
// digits with at most one point, exponent) is converted as "%f" converts
// it, whatever its length: its significant digits go to strtof as
// "0.<digits>e<exponent>".  Returns 1 when a number was stored, EOF when
// only white space was left, 0 at text that cannot start a number.
static int scan_real_comma(FILE *fp, float *x)
{
	char text[KEPT_DIGITS + 32];
	int n = 0;
	int c;
	do
		c = getc(fp);
	while (isspace(c));
	if (c == EOF)
		return EOF;
	if (c == '+' || c == '-') {
		text[n++] = static_cast<char>(c);
		c = getc(fp);
	}
	text[n++] = '0';
	text[n++] = '.';
	// The point of "0.<digits>" stands scale places right of the text's.
	long long digits = 0, kept = 0, scale = 0;
	bool point = false, dropped_non_zero = false;
	for (; is_digit(c) || (c == '.' && !point); c = getc(fp)) {
		if (c == '.') {
			point = true;
			continue;
		}
		digits++;
		if (kept == 0 && c == '0') {
			if (point)
				scale--;
			continue;
		}
		if (!point)
			scale++;
		if (kept < KEPT_DIGITS) {
			text[n++] = static_cast<char>(c);
			kept++;
		} else if (c != '0') {
			dropped_non_zero = true;
		}
	}
	if (digits == 0)
		return 0;
	long long exponent = 0;
	if (c == 'e' || c == 'E') {
		c = getc(fp);
		bool minus = c == '-';
		if (c == '+' || c == '-')
			c = getc(fp);
		if (!is_digit(c))
			return 0;
		for (; is_digit(c); c = getc(fp))
			exponent = clamp(exponent * 10 + (c - '0'), WRITTEN_EXPONENT_LIMIT);
		if (minus)
			exponent = -exponent;
	}
	if (kept == 0)
		text[n++] = '0';
	if (dropped_non_zero)
		text[n++] = '1';
	snprintf(text + n, sizeof text - n, "e%lld", clamp(scale + exponent, EXPONENT_LIMIT));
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
	close_output(fp, "out.dat");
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
	stop_if_not_read_to_end("numbers above 0.001");
}

int main()
{
	run_checked_print_real_sums();
	end_run(0);
}
