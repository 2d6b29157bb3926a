// b to z become the previous letter, a becomes z; every other byte stays.
#include "text-lines.h"

static void previous_letter(signed char *row)
{
	for (int j = 0; row[j] != 0; j++)
		if (row[j] == 'a')
			row[j] = 'z';
		else if (is_lower(row[j]))
			row[j]--;
}

static void lowercase_to_previous_letter()
{
	rewrite_rows(previous_letter);
}

int main()
{
	run_text_lines_with_open_check(lowercase_to_previous_letter);
	end_run(0);
}
