// The row's bytes in descending order of their signed value, so the bytes
// of Chinese characters (0x80 to 0xFF, negative) come last.
#include "text-lines.h"

static void sort_row_descending(signed char *row)
{
	exchange_sort(row, row_length(row), [](signed char x, signed char y) { return x < y; });
}

static void line_chars_sort_descending()
{
	rewrite_rows(sort_row_descending);
}

int main()
{
	run_text_lines_with_open_check(line_chars_sort_descending);
	end_run(0);
}
