/*
 * Reads the comma-separated integers of in.dat into values, counts and averages those a program's
 * test selects, then shows and writes the three results before reporting a read that stopped
 * early.
 */
#include "counts-to-end-of-file.h"

#include <cstring>

int values[200];
int total_count;
int selected_count;
double selected_average;

int full_table_size;
int item_not_a_number;

static bool every_int(int)
{
	return true;
}

// fscanf's result serves as scan's: 1 for a stored number, EOF at the end, 0 at text that is not
// one.
static int scan_int_comma(FILE *fp, int *x)
{
	return fscanf(fp, "%d,", x);
}

int read_ints_comma_until_eof()
{
	int k = 0;
	return read_until_eof(scan_int_comma, values, k, every_int);
}

void stop_if_not_read_to_end(const char *what)
{
	if (full_table_size != 0)
		stop_input_not_read("in.dat", full_table_size, what);
	if (item_not_a_number != 0) {
		note("in.dat", "item %d is not a number; the rest of the file was not read",
		    item_not_a_number);
		end_run(1);
	}
}

void count_and_average(bool (*passes)(int v))
{
	// values was cleared before reading, so zero slots count as unread, and a 0 in the file is not
	// counted.
	for (int i = 0; i < 200; i++)
		if (values[i] != 0)
			total_count++;
	// The sum of up to 200 ints needs more than 32 bits.
	long long sum = 0;
	for (int i = 0; i < total_count; i++)
		if (passes(values[i])) {
			selected_count++;
			sum += values[i];
		}
	selected_average = static_cast<double>(sum) / selected_count;
}

int digit_sum_of_text(int v)
{
	// Room for any int's text, not just the four characters of -999..9999.
	char text[16];
	memset(text, 0, sizeof text);
	// 7 gives "0007", digit sum 7; -12 gives "-012", so -3 + 0 + 1 + 2 = 0.
	snprintf(text, sizeof text, "%04d", v);
	int sum = 0;
	for (int i = 0; i < 4; i++)
		sum += text[i] - '0';
	return sum;
}

void write_two_counts_and_average()
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n%d\n%.2lf\n", total_count, selected_count, selected_average);
	close_output(fp, "out.dat");
}

void run_checked_print_count_average(void (*compute)())
{
	memset(values, 0, sizeof values);
	if (read_ints_comma_until_eof() != 0)
		stop_with_message("数据文件in.dat不能打开! \a\n");
	compute();
	printf("文件in.dat中共有正整数=%d个\n", total_count);
	printf("符合条件的正整数的个数=%d个\n", selected_count);
	printf("平均值=%.2lf\n", selected_average);
	write_two_counts_and_average();
	// Called last, so the results are shown and written before an early stop ends the run with
	// status 1.
	stop_if_not_read_to_end("numbers");
}
