// String functions on a typed line and on in.dat: the typed-line read and
// the driver and file routine of the two letter programs.
#pragma once

#include "frame.h"

// Shows the console output so far (the prompt), then reads one typed line
// from standard input into line, without its line break.  At most size - 1
// characters are kept; the rest of the line is read and dropped.  A CR
// before the line feed goes with the line break, as in a text-mode console.
// Input that ends before a line leaves "".
void read_typed_line(char *line, int size);

// The letter programs' driver: asks for a line, shows it before and after
// convert, then runs convert_word_file with the same conversion.
void run_string_convert(void (*convert)(char *s));

// Converts the first ten words of in.dat and writes them to out.dat, one a
// line.  When in.dat runs out of words the last word is converted again and
// written again for each remaining line.
void convert_word_file(void (*convert)(char *s));
