// The row's words (runs of ASCII letters), last first, each followed by one
// blank; every other byte is dropped.  A row that begins with a non-letter
// first yields an empty word, one more blank at the end.
#include "text-lines.h"

static void reverse_words(char *row)
{
	// The result can be one byte longer than the row was: 79 characters
	// such as "a b ... t" give 80.  The row has that byte to spare.
	char word[ROW_BYTES] = "", result[ROW_BYTES] = "";
	const char *p = row;

	while (*p != '\0') {
		int n = 0;
		while (is_letter(*p))
			word[n++] = *p++;
		word[n++] = ' ';
		word[n] = '\0';
		strcat(word, result);
		strcpy(result, word);
		while (*p != '\0' && !is_letter(*p))
			p++;
	}
	strcpy(row, result);
}

static void reverse_words_letters_only()
{
	rewrite_rows(reverse_words);
}

int main()
{
	run_text_lines_with_open_check(reverse_words_letters_only);
	end_run(0);
}
