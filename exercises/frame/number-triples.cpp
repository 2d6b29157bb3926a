#include "number-triples.h"

NumberTriple input_triples[200];
NumberTriple chosen_triples[200];

void read_200_triples()
{
	FILE *fp = open_input("in.dat");
	for (int i = 0; i < 200; i++) {
		NumberTriple &r = input_triples[i];
		if (fscanf(fp, "%d,%d,%d", &r.first, &r.second, &r.third) != 3)
			break;
	}
	fclose(fp);
}

int choose_and_sort_triples(bool (*chosen)(const NumberTriple &r),
    long long (*key)(const NumberTriple &r), Order order)
{
	int n = 0;
	for (int j = 0; j < 200; j++)
		if (chosen(input_triples[j]))
			chosen_triples[n++] = input_triples[j];
	exchange_sort(chosen_triples, n, [&](const NumberTriple &a, const NumberTriple &b) {
		return order == ascending ? key(a) > key(b) : key(a) < key(b);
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
	fclose(fp);
}

void run_read_compute_write_counted(int (*compute)(), void (*writer)(int chosen_count))
{
	read_200_triples();
	int chosen_count = compute();
	writer(chosen_count);
}
