#include "string-functions.h"

void read_typed_line(char *line, int size)
{
	int n = 0, c;
	// The prompt must show before the program waits for the line.
	flush_console();
	while ((c = getchar()) != EOF && c != '\n') {
		if (c == '\r') {
			int next = getchar();
			if (next == '\n' || next == EOF)
				break;
			ungetc(next, stdin);
		}
		if (n < size - 1)
			line[n++] = static_cast<char>(c);
	}
	line[n] = '\0';
	check_typed_input();
}

void run_string_convert(void (*convert)(char *s))
{
	char line[81];

	printf("Enter a string:");
	read_typed_line(line, sizeof line);
	printf("The original string is : %s\n", line);
	convert(line);
	printf("The string after modified:%s\n", line);
	convert_word_file(convert);
}

void convert_word_file(void (*convert)(char *s))
{
	char word[81] = "";

	FILE *in = open_input("in.dat");
	FILE *out = open_output("out.dat");
	for (int i = 0; i < 10; i++) {
		// A word longer than the buffer is cut: its rest is skipped, so
		// that it does not come back as the next word.  A failed read
		// leaves the previous word in place, as the exercise has it.
		scan_file(in, "%80s%*[^ \t\n\v\f\r]", word);
		convert(word);
		fprintf(out, "%s\n", word);
	}
	close_input(in, "in.dat");
	close_output(out, "out.dat");
}
