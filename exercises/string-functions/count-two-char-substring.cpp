// How often a substring occurs, each search going on two characters after
// the start of the previous match: for a two-character substring, the
// non-overlapping occurrences from the left.
#include "string-functions.h"

#include <cstring>

static int count_two_char_substring(const char *s, const char *sub)
{
	// An empty substring would match at every place; it counts nothing.
	if (sub[0] == '\0')
		return 0;
	size_t len = strlen(s);
	int n = 0;
	for (size_t from = 0;;) {
		const char *match = strstr(s + from, sub);
		if (match == NULL)
			return n;
		n++;
		from = static_cast<size_t>(match - s) + 2;
		if (from > len)
			return n;
	}
}

// Five pairs of lines of in.dat: a string line, then its substring line.
// The string keeps its line feed, which never matches.  A read that finds
// nothing leaves the buffer as the previous pair had it.
static void count_substring_pairs_file()
{
	char str[81] = "", sub[10] = "";

	FILE *in = open_input("in.dat");
	FILE *out = open_output("out.dat");
	for (int i = 0; i < 5; i++) {
		read_line(str, 80, in);
		read_line(sub, 10, in);
		// A last line that ends the file may end in 0x1A, the end-of-file
		// mark (Ctrl-Z) that DOS editors put after a text, in place of a
		// line feed: neither is part of the substring.
		size_t len = strlen(sub);
		if (len > 0 && (sub[len - 1] == '\n' || sub[len - 1] == '\x1a'))
			sub[len - 1] = '\0';
		fprintf(out, "%d\n", count_two_char_substring(str, sub));
	}
	close_input(in, "in.dat");
	close_output(out, "out.dat");
}

static void run_count_two_char_substring()
{
	char str[81], sub[10];

	printf("输入原字符串:");
	read_typed_line(str, sizeof str);
	printf("输入子字符串:");
	read_typed_line(sub, sizeof sub);
	printf("%s\n%s\n", str, sub);
	printf("n=%d\n", count_two_char_substring(str, sub));
	count_substring_pairs_file();
}

int main()
{
	run_count_two_char_substring();
	end_run(0);
}
