#include "text-lines.h"

char text_lines[MAX_LINES][ROW_BYTES];
int line_count;

// Set when in.dat went on beyond the table's last row.
static bool rest_not_read;

int read_text_lines()
{
	FILE *fp = try_open_input("in.dat");
	if (fp == NULL)
		return 1;
	RowEnd last = end_of_file;
	line_count = read_rows<LINE_READ>(fp, text_lines, &last);
	if (line_count == MAX_LINES) {
		// Anything left would have been another row, except the line feed
		// of a last row that filled its read: that line feed is the row's.
		int c = getc(fp);
		if (c == '\n' && last == row_full)
			c = getc(fp);
		rest_not_read = c != EOF;
	}
	close_input(fp, "in.dat");
	return 0;
}

void write_text_lines()
{
	show_and_write_rows(text_lines, line_count);
	if (rest_not_read)
		stop_input_not_read("in.dat", MAX_LINES, "rows");
}

static void run_checked(void (*compute)(), const char *message)
{
	if (read_text_lines() != 0)
		stop_with_message(message);
	compute();
	write_text_lines();
}

void run_text_lines_with_open_check(void (*compute)())
{
	run_checked(compute, "数据文件in.dat不能打开! \n\a");
}

void run_text_lines_with_open_check_fullwidth(void (*compute)())
{
	run_checked(compute, "数据文件in.dat不能打开！\n\a");
}

void shift_right4_plus_left_neighbour(signed char *row)
{
	int len = row_length(row);
	if (len == 0)
		return;
	signed char last = row[len - 1];
	// From the end, so that row[n - 1] still holds its old value.
	for (int n = len - 1; n > 0; n--)
		row[n] = static_cast<signed char>((row[n] >> 4) + row[n - 1]);
	row[0] = static_cast<signed char>(row[0] + last);
}

void add_signed_right4(signed char *row)
{
	for (int j = 0; row[j] != 0; j++)
		row[j] = static_cast<signed char>(row[j] + (row[j] >> 4));
}

void cipher_lines(int k, bool (*keep)(int p, int val))
{
	for (int i = 0; i < line_count; i++) {
		unsigned char *row = reinterpret_cast<unsigned char *>(text_lines[i]);
		// k is odd, so val is never 0 and the row keeps its length.
		for (int j = 0; row[j] != 0; j++) {
			int p = row[j];
			int val = p * k % 256;
			if (val > 32 && !keep(p, val))
				row[j] = static_cast<unsigned char>(val);
		}
	}
}
