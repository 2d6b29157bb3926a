// The exercise frame: what every exercise program shares.
//
// Files live in the working directory.  Input files are read in text mode:
// a CR LF pair reaches the program as one '\n', so fscanf and fgets see the
// data files exactly as the exam platform presented them.  out.dat is
// written with plain '\n' line ends.
//
// Integers are 32-bit two's complement; '/' truncates and '%' takes the
// dividend's sign, which is what C++ gives for int.
#pragma once

#include <cstdio>

// ---- files and the end of a run ------------------------------------------

// Opens an input file in text mode.  Returns NULL when it cannot be opened,
// for the programs that test the open themselves.
FILE *try_open_input(const char *name);

// The text-mode stream that try_open_input reads a file through, over raw,
// a binary stream open for reading; closing it closes raw.  Returns NULL,
// with raw closed, when it cannot be made.
FILE *text_stream(FILE *raw);

// Opens an input file whose open the program does not test.  When it cannot
// be opened the program says so on standard error and ends with status 1,
// leaving out.dat as it was.
FILE *open_input(const char *name);

// Creates or truncates an output file (out.dat).  When that fails the
// program says so on standard error and ends with status 1.
FILE *open_output(const char *name);

// Closes an input file opened by try_open_input or open_input.  When a read
// from it failed (a read error, not its end), the program goes on with what
// it read, and end_run says so on standard error and ends with status 1.
void close_input(FILE *fp, const char *name);

// Closes an output file opened by open_output.  When any write to it failed,
// or the close itself does, the file is not what the program wrote: the
// program says so on standard error and ends with status 1.
void close_output(FILE *fp, const char *name);

// A note on standard error, "<program>: <file>: <text>", where file names
// what the note is about ("in.dat", "standard output", ...).  The console
// output so far is flushed first, so that a log of both streams keeps the
// order in which things happened.
void note(const char *file, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Writes out the console output so far, as before a wait for typed input;
// a failure is kept for end_run to report.
void flush_console();

// Keeps an input that could not be read to its end (file is its name, err
// the reason) for end_run to report; the run goes on with what was read.
// Only the first such input is reported.
void fail_at_end(const char *file, int err);

// After a read of typed input: a read error, as opposed to the end of the
// input, is kept for end_run to report.
void check_typed_input();

// Shows the console output so far (a prompt), then reads typed input from
// standard input with scanf's format.  Returns what scanf returns.
int scan_typed(const char *format, ...) __attribute__((format(scanf, 1, 2)));

// The end of every run, normal or not.  The console output is written out
// here at the latest.  When it could not be (a full console, or a pipe
// whose reader has gone), or when an input file or the typed input could
// not be read, the program says so on standard error and ends with status
// 1 whatever status it was to end with.
[[noreturn]] void end_run(int status);

// The end of a program whose checked input file could not be opened: its
// message goes to the console as it stands and the program ends with
// status 1 without touching out.dat.
[[noreturn]] void stop_with_message(const char *message);

// The end of a program that read only part of an input file because its
// table was full: says so on standard error and ends with status 1.  Call it
// after the normal output has been written.
[[noreturn]] void stop_input_not_read(const char *name, int limit, const char *what);

// ---- characters, digits and parity ---------------------------------------

inline bool is_digit(int c) { return c >= '0' && c <= '9'; }

// The four digits of v by the exam's formulas.  No range check: a negative
// v has digits of its own sign, v >= 10000 has a thousands digit above 9.
struct Digits {
	int th, hu, te, un;
};

inline Digits digits_of(int v)
{
	Digits d;
	d.th = v / 1000;
	d.un = v % 10;
	d.hu = (v - d.th * 1000) / 100;
	d.te = (v - d.th * 1000 - d.hu * 100) / 10;
	return d;
}

// The two-digit number of digits x then y.
inline int digit_pair(int x, int y) { return 10 * x + y; }

inline bool is_odd(int v) { return v % 2 != 0; }
inline bool is_even(int v) { return v % 2 == 0; }

// ---- exchange sort -------------------------------------------------------

// The exam's exchange sort: for each i, compare a[i] with every later a[j]
// and swap the two when out_of_order(a[i], a[j]).  Records that compare
// equal under a key come out in the order this exact sequence of swaps
// leaves them, so it must not be replaced by another sort.
template <class T, class OutOfOrder>
void exchange_sort(T *a, int n, OutOfOrder out_of_order)
{
	for (int i = 0; i < n - 1; i++)
		for (int j = i + 1; j < n; j++)
			if (out_of_order(a[i], a[j])) {
				T t = a[i];
				a[i] = a[j];
				a[j] = t;
			}
}

// The order a sort puts its elements in.
enum Order { ascending, descending };

// -1, 0 or 1 as a is smaller than, equal to or larger than b.
template <class T>
int compare(T a, T b)
{
	return (a > b) - (a < b);
}

// Whether two elements whose comparison gave c (negative: the first is
// smaller, positive: larger) stand out of the given order.
inline bool out_of_order(int c, Order order)
{
	return order == ascending ? c > 0 : c < 0;
}

inline void sort_ascending(int *a, int n)
{
	exchange_sort(a, n, [](int x, int y) { return x > y; });
}

inline void sort_descending(int *a, int n)
{
	exchange_sort(a, n, [](int x, int y) { return x < y; });
}

// ---- prime tests ---------------------------------------------------------

// 1 when no d with 2 <= d < m divides m; every m below 2 counts as prime.
int is_prime_below(int m);

// 1 when no d with 2 <= d <= m / 2 divides m; every m below 4 counts as prime.
int is_prime_half(int m);

// ---- shared readers and drivers ------------------------------------------

// fgets and fscanf for the reads whose failure an exercise lets pass: at
// the end of the file the buffers keep what they held, and the program goes
// on with that.  Each returns what the C library's call returns, turned
// into whether it read anything.
bool read_line(char *buf, int size, FILE *fp);
bool scan_file(FILE *fp, const char *format, ...) __attribute__((format(scanf, 2, 3)));

// The two formats integers are read with: "%d", and "%d," (a comma, when
// one follows at once, is read with the number).
enum IntFormat { percent_d, percent_d_comma };

// Reads integers from fp, one formatted read each.  The first read that
// stores nothing ends the reading for good: every later read would stop at
// the same text, except after a lone sign, which the C library has already
// taken and which must not let the next number through.
struct IntScanner {
	FILE *fp;
	IntFormat format;
	bool ended = false;

	// Stores the next integer in v and returns true; once the reading has
	// ended, leaves v as it is and returns false.
	bool next(int &v);
};

// Reads up to n integers from fp with an IntScanner of format into a;
// slots not read keep what they held.
void scan_ints(FILE *fp, IntFormat format, int *a, int n);

// The same from in.dat, whose open is not tested.
void read_ints(IntFormat format, int *a, int n);

// Reads 300 integers from in.dat with "%d," into values.
void read_300_ints_comma(int *values);

// Writes cnt, then a[0] to a[cnt - 1], one a line, to out.dat.
void write_count_and_list(const int *a, int cnt);

// How a row read ended.
enum RowEnd {
	end_of_file,	// nothing was left: no row was read
	line_end,	// the line ended within the read (its line feed, or the file's end)
	row_full,	// the read filled the row: the line's rest, or its line feed, is next
};

// Reads one line of fp into row with a bounded line read (fgets of
// line_bytes), its line feed dropped; a longer line goes on in the next
// read.
RowEnd read_row(FILE *fp, char *row, int line_bytes);

// Fills the rows of a table from fp, one read_row of LineBytes per row, until
// the table is full or the file ends.  Returns the number of rows read; with
// last_end, also how the last read ended (end_of_file when the file ended
// before the table was full).
template <int LineBytes, class Byte, int N, int W>
int read_rows(FILE *fp, Byte (&rows)[N][W], RowEnd *last_end = nullptr)
{
	static_assert(sizeof(Byte) == 1 && LineBytes <= W, "a line read must fit in its row");
	int i = 0;
	RowEnd end = end_of_file;
	while (i < N && (end = read_row(fp, reinterpret_cast<char *>(rows[i]), LineBytes)) != end_of_file)
		i++;
	if (last_end != nullptr)
		*last_end = end;
	return i;
}

// The same with line reads as long as a row.
template <class Byte, int N, int W>
int read_rows(FILE *fp, Byte (&rows)[N][W])
{
	return read_rows<W>(fp, rows);
}

// Shows a row with "%s\n", then writes it so to fp.
void show_and_write_row(FILE *fp, const char *row);

// Shows rows 0 to n - 1 of a table and writes them to out.dat, each console
// line followed by its file line.
template <class Byte, int N, int W>
void show_and_write_rows(const Byte (&rows)[N][W], int n)
{
	static_assert(sizeof(Byte) == 1, "rows of bytes");
	FILE *fp = open_output("out.dat");
	for (int i = 0; i < n && i < N; i++)
		show_and_write_row(fp, reinterpret_cast<const char *>(rows[i]));
	close_output(fp, "out.dat");
}

// Runs reader, computation and writer in turn.  Whatever the reader
// returns is ignored.
template <class R>
void run_read_compute_write(R (*reader)(), void (*compute)(), void (*writer)())
{
	reader();
	compute();
	writer();
}
