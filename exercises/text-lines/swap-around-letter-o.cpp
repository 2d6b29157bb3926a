// While the row holds an o: the text behind the first o, then the text
// ahead of it.  Each pass drops one o.
#include "text-lines.h"

static void swap_around_o(char *row)
{
	char behind[ROW_BYTES], ahead[ROW_BYTES];
	char *o;

	while ((o = strchr(row, 'o')) != NULL) {
		strcpy(behind, o + 1);
		*o = '\0';
		strcpy(ahead, row);
		strcpy(row, behind);
		strcat(row, ahead);
	}
}

static void swap_around_letter_o()
{
	rewrite_rows(swap_around_o);
}

int main()
{
	run_text_lines_with_open_check(swap_around_letter_o);
	end_run(0);
}
