#include "number-triples.h"

NumberTriple input_triples[200];
NumberTriple chosen_triples[200];

// One record as "%d,%d,%d" reads it: each number matched is stored, and
// the read ends at the first character that does not fit, where the next
// record's read starts (so "1,2" then a line break gives (1, 2, 0) and
// the next line is read as the next record).  Returns false once a number
// was due and none could be read, which ends the reading.
static bool read_triple(IntScanner &in, NumberTriple &r)
{
	int *field[3] = {&r.first, &r.second, &r.third};
	for (int k = 0; k < 3; k++) {
		if (k > 0) {
			int c = getc(in.fp);
			if (c != ',') {
				ungetc(c, in.fp);
				return true;
			}
		}
		if (!in.next(*field[k]))
			return false;
	}
	return true;
}

void read_200_triples()
{
	FILE *fp = open_input("in.dat");
	IntScanner in{fp, percent_d};
	for (int i = 0; i < 200; i++)
		if (!read_triple(in, input_triples[i]))
			break;
	close_input(fp, "in.dat");
}

int choose_and_sort_triples(bool (*chosen)(const NumberTriple &r),
    long long (*key)(const NumberTriple &r), Order order)
{
	int n = 0;
	for (int j = 0; j < 200; j++)
		if (chosen(input_triples[j]))
			chosen_triples[n++] = input_triples[j];
	exchange_sort(chosen_triples, n, [&](const NumberTriple &a, const NumberTriple &b) {
		return out_of_order(compare(key(a), key(b)), order);
	});
	return n;
}

void write_triples_with_key(int chosen_count, const char *label,
    long long (*key)(const NumberTriple &r))
{
	FILE *fp = open_output("out.dat");
	for (int i = 0; i < chosen_count; i++) {
		const NumberTriple &r = chosen_triples[i];
		printf("%d,%d,%d %s=%lld\n", r.first, r.second, r.third, label, key(r));
		fprintf(fp, "%d,%d,%d\n", r.first, r.second, r.third);
	}
	close_output(fp, "out.dat");
}

void run_read_compute_write_counted(int (*compute)(), void (*writer)(int chosen_count))
{
	read_200_triples();
	int chosen_count = compute();
	writer(chosen_count);
}
