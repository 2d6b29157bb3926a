#include "sales-records.h"

#include <cstdlib>

SalesRecord sales_records[100];

// The decimal value of len characters of line starting at column from.
static int field_value(const char *line, int from, int len)
{
	char field[6];
	memcpy(field, line + from, len);
	field[len] = '\0';
	return atoi(field);
}

// One line buffer serves every line, and it starts zeroed: a line shorter
// than the columns leaves its line break, its NUL and what earlier lines
// left there in the fields, and a file that ends early repeats its last
// record.
void read_sales_records()
{
	char line[80] = {};
	FILE *fp = open_input("in.dat");
	for (int i = 0; i < 100; i++) {
		SalesRecord &r = sales_records[i];
		// At the end of the file line keeps the last line read.
		read_line(line, sizeof line, fp);
		memcpy(r.code, line, 4);
		memcpy(r.name, line + 4, 10);
		r.price = field_value(line, 14, 4);
		r.quantity = field_value(line, 18, 5);
		r.amount = r.price * r.quantity;
	}
	close_input(fp, "in.dat");
}

void write_sales_records()
{
	FILE *fp = open_output("out.dat");
	for (int i = 0; i < 100; i++) {
		const SalesRecord &r = sales_records[i];
		fprintf(fp, "%s %s %4d %5d %10ld\n", r.code, r.name, r.price, r.quantity,
		    static_cast<long>(r.amount));
	}
	close_output(fp, "out.dat");
}

void run_sales_sort(void (*sort)())
{
	memset(sales_records, 0, sizeof sales_records);
	read_sales_records();
	sort();
	write_sales_records();
}

void sort_sales_records(int (*primary)(const SalesRecord &, const SalesRecord &),
    int (*secondary)(const SalesRecord &, const SalesRecord &), Order order)
{
	exchange_sort(sales_records, 100, [&](const SalesRecord &a, const SalesRecord &b) {
		int c = primary(a, b);
		return out_of_order(c, order) || (c == 0 && out_of_order(secondary(a, b), order));
	});
}
