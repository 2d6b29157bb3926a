// a to y become the next letter, z becomes a; every other byte stays.
#include "text-lines.h"

static void next_letter(signed char *row)
{
	for (int j = 0; row[j] != 0; j++)
		if (row[j] == 'z')
			row[j] = 'a';
		else if (is_lower(row[j]))
			row[j]++;
}

static void lowercase_to_next_letter()
{
	rewrite_rows(next_letter);
}

int main()
{
	run_text_lines_with_open_check(lowercase_to_next_letter);
	end_run(0);
}
