// The exercise frame's shared routines: the start and the end of a run,
// the notes on standard error, the reads of typed input, the output file,
// the prime tests, and the integer and row readers that several families
// use.  The text-mode input files are opened and closed in textfile.cpp.
#include "frame.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// A program started with standard input, output or error closed (a "prog
// >&-" in a cron line) would give that descriptor to the next file it
// opens: out.dat would become standard output and take the console text.
// So each closed one is held by /dev/null, opened the other way round
// (write-only for input, read-only for the outputs), so that the stream's
// own reads or writes fail with EBADF just as on the closed descriptor.
static void hold_closed_standard_descriptors()
{
	for (int fd = 0; fd <= 2; fd++) {
		if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
			continue;
		// The lower ones are open by now, so the open takes fd itself.
		if (open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY) < 0) {
			note("/dev/null", "%s", strerror(errno));
			exit(1);
		}
	}
}

// Every program links this file, so this runs before each one's main.
__attribute__((constructor)) static void start_run()
{
	hold_closed_standard_descriptors();
	// A console pipe whose reader has gone (a "| head" that has read
	// enough, a pager that was quit) must not kill the program before
	// out.dat is written: with SIGPIPE ignored its writes fail as on a
	// full console, the run goes on, and end_run reports it.
	signal(SIGPIPE, SIG_IGN);
}

// The reason the console output was first lost, when a flush failed.
static int console_error;

// The first input that could not be read to its end, and why.  The run
// goes on with what was read; end_run reports it.
static const char *unread_input;
static int unread_errno;

void fail_at_end(const char *file, int err)
{
	if (unread_input == NULL) {
		unread_input = file;
		unread_errno = err != 0 ? err : EIO;
	}
}

void check_typed_input()
{
	if (ferror(stdin))
		fail_at_end("standard input", errno);
}

void flush_console()
{
	if (fflush(stdout) != 0 && console_error == 0)
		console_error = errno;
}

void note(const char *file, const char *format, ...)
{
	flush_console();
	fprintf(stderr, "%s: %s: ", program_invocation_short_name, file);
	va_list ap;
	va_start(ap, format);
	vfprintf(stderr, format, ap);
	va_end(ap);
	fputc('\n', stderr);
}

int scan_typed(const char *format, ...)
{
	// Through a pipe the prompt would stay in the buffer while the program
	// waits.
	flush_console();
	va_list ap;
	va_start(ap, format);
	int n = vscanf(format, ap);
	va_end(ap);
	check_typed_input();
	return n;
}

// A stream whose error indicator was set by a write within printf or
// fprintf may have lost that write's errno since; the reason is then the
// plain fact.
static const char *write_error(int err)
{
	return err != 0 ? strerror(err) : "write error";
}

void end_run(int status)
{
	flush_console();
	if (unread_input != NULL) {
		note(unread_input, "%s", strerror(unread_errno));
		status = 1;
	}
	if (ferror(stdout)) {
		note("standard output", "%s", write_error(console_error));
		status = 1;
	}
	exit(status);
}

FILE *open_input(const char *name)
{
	FILE *fp = try_open_input(name);
	if (fp == NULL) {
		note(name, "%s", strerror(errno));
		end_run(1);
	}
	return fp;
}

FILE *open_output(const char *name)
{
	FILE *fp = fopen(name, "w");
	if (fp == NULL) {
		note(name, "cannot create: %s", strerror(errno));
		end_run(1);
	}
	return fp;
}

void close_output(FILE *fp, const char *name)
{
	bool failed = ferror(fp) != 0;
	errno = 0;
	if (fclose(fp) != 0)
		failed = true;
	if (failed) {
		note(name, "%s", write_error(errno));
		end_run(1);
	}
}

void stop_with_message(const char *message)
{
	fputs(message, stdout);
	end_run(1);
}

void stop_input_not_read(const char *name, int limit, const char *what)
{
	note(name, "only the first %d %s were read; the rest of the file was not", limit, what);
	end_run(1);
}

// Both tests return what their loops over every divisor would return, but
// try only 2, 3 and the numbers 6k - 1 and 6k + 1 up to the square root: a
// composite m has a prime divisor no larger than that, every prime from 5
// on is of that form, and for m >= 2 the two loop bounds (m - 1 and m / 2)
// both reach it, so the answers agree.  For m = 2 and 3 neither loop finds
// a divisor.  Near the top of the int range a test takes some 15500
// divisions; the small numbers most exercises test take a few dozen, and
// no table has to be built first.
static int has_no_divisor_from_two(int m)
{
	if (m < 4)
		return 1;
	if (m % 2 == 0 || m % 3 == 0)
		return 0;
	for (int d = 5; d <= m / d; d += 6)
		if (m % d == 0 || m % (d + 2) == 0)
			return 0;
	return 1;
}

int is_prime_below(int m)
{
	return has_no_divisor_from_two(m);
}

int is_prime_half(int m)
{
	return has_no_divisor_from_two(m);
}

bool read_line(char *buf, int size, FILE *fp)
{
	return fgets(buf, size, fp) != NULL;
}

bool scan_file(FILE *fp, const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int n = vfscanf(fp, format, ap);
	va_end(ap);
	return n > 0;
}

bool IntScanner::next(int &v)
{
	if (ended)
		return false;
	int stored = format == percent_d_comma ? fscanf(fp, "%d,", &v) : fscanf(fp, "%d", &v);
	ended = stored != 1;
	return !ended;
}

void scan_ints(FILE *fp, IntFormat format, int *a, int n)
{
	IntScanner in{fp, format};
	for (int i = 0; i < n; i++)
		if (!in.next(a[i]))
			break;
}

void read_ints(IntFormat format, int *a, int n)
{
	FILE *fp = open_input("in.dat");
	scan_ints(fp, format, a, n);
	close_input(fp, "in.dat");
}

void read_300_ints_comma(int *values)
{
	read_ints(percent_d_comma, values, 300);
}

void write_count_and_list(const int *a, int cnt)
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n", cnt);
	for (int i = 0; i < cnt; i++)
		fprintf(fp, "%d\n", a[i]);
	close_output(fp, "out.dat");
}

RowEnd read_row(FILE *fp, char *row, int line_bytes)
{
	// fgets puts a NUL into the row's last byte only when it read a full
	// line_bytes - 1 characters, whatever bytes they are (NULs included), so
	// a byte other than NUL put there first tells a full read.  The byte is
	// given back its value when the read does not reach it.
	char *last = row + line_bytes - 1;
	char kept = *last;
	*last = 1;
	if (fgets(row, line_bytes, fp) == NULL) {
		*last = kept;
		return end_of_file;
	}
	bool full = *last == '\0' && last[-1] != '\n';
	if (*last != '\0')
		*last = kept;
	// A NUL inside the line ends the row's text, so the search for the line
	// feed may stop there too: nothing past it is looked at.
	char *lf = strchr(row, '\n');
	if (lf != NULL)
		*lf = '\0';
	return full ? row_full : line_end;
}

void show_and_write_row(FILE *fp, const char *row)
{
	printf("%s\n", row);
	fprintf(fp, "%s\n", row);
}
