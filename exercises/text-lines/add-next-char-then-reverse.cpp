// Each byte plus its right neighbour, the last plus the old first, then
// the row reversed.  A sum of 0 ends the row where it falls.
#include "text-lines.h"

static void add_next_then_reverse(unsigned char *row)
{
	unsigned char first = row[0];

	// The length is measured afresh each step: a zero sum ends the loop.
	for (int j = 0; j < row_length(row) - 1; j++)
		row[j] = static_cast<unsigned char>(row[j] + row[j + 1]);
	int len = row_length(row);
	if (len > 0)
		row[len - 1] = static_cast<unsigned char>(row[len - 1] + first);
	len = row_length(row);
	for (int i = 0, j = len - 1; i < j; i++, j--) {
		unsigned char t = row[i];
		row[i] = row[j];
		row[j] = t;
	}
}

static void add_next_char_then_reverse()
{
	rewrite_rows(add_next_then_reverse);
}

int main()
{
	run_text_lines_with_open_check(add_next_char_then_reverse);
	end_run(0);
}
