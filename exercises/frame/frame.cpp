#include "frame.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

FILE *open_input(const char *name)
{
	FILE *fp = try_open_input(name);
	if (fp == NULL) {
		fprintf(stderr, "%s: %s\n", name, strerror(errno));
		exit(1);
	}
	return fp;
}

FILE *open_output(const char *name)
{
	FILE *fp = fopen(name, "w");
	if (fp == NULL) {
		fprintf(stderr, "%s: cannot create: %s\n", name, strerror(errno));
		exit(1);
	}
	return fp;
}

void stop_with_message(const char *message)
{
	fputs(message, stdout);
	exit(1);
}

void stop_input_not_read(const char *name, int limit, const char *what)
{
	fflush(stdout);
	fprintf(stderr, "%s: only the first %d %s were read; the rest of the file was not\n",
	    name, limit, what);
	exit(1);
}

// Both tests return what their loops over every divisor would return, but
// stop at the square root: a composite m has a divisor no larger than that,
// and for m >= 2 the two loop bounds (m - 1 and m / 2) both reach it, so the
// answers agree.  For m = 2 and 3 neither loop finds a divisor.  Past 2 and
// 3 only the divisors 6k - 1 and 6k + 1 can be the least one; near the top
// of the int range that keeps a test to some 15000 divisions.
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

void read_300_ints_comma(int *values)
{
	FILE *fp = open_input("in.dat");
	for (int i = 0; i < 300; i++)
		if (fscanf(fp, "%d,", &values[i]) == EOF)
			break;
	fclose(fp);
}

void write_count_and_list(const int *a, int cnt)
{
	FILE *fp = open_output("out.dat");
	fprintf(fp, "%d\n", cnt);
	for (int i = 0; i < cnt; i++)
		fprintf(fp, "%d\n", a[i]);
	fclose(fp);
}
