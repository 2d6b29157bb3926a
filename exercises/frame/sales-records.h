// Sorting of 100 sales records: the record type, globals, reader, writer
// and driver.  Each program adds its sort; none prints anything.
#pragma once

#include "frame.h"

#include <cstring>

struct SalesRecord {
	char code[5];    // 4 characters and a NUL
	char name[11];   // 10 bytes (code page 936 or blank-padded) and a NUL
	int price;
	int quantity;
	int amount;      // price * quantity
};

extern SalesRecord sales_records[100];

// Reads 100 lines of in.dat and cuts each record from fixed columns.
void read_sales_records();

// Writes all 100 records to out.dat.
void write_sales_records();

// The driver: clear, read, sort, write.
void run_sales_sort(void (*sort)());

// Codes and names compare as byte strings of unsigned bytes (strcmp does
// exactly that), so code page 936 text sorts after ASCII.
inline int compare_code(const SalesRecord &a, const SalesRecord &b)
{
	return strcmp(a.code, b.code);
}

inline int compare_name(const SalesRecord &a, const SalesRecord &b)
{
	return strcmp(a.name, b.name);
}

inline int compare_amount(const SalesRecord &a, const SalesRecord &b)
{
	return compare(a.amount, b.amount);
}

// Exchange-sorts sales_records by primary, then by secondary for records
// equal under primary, both in the given order.  Records equal under both
// are never exchanged with each other.
void sort_sales_records(int (*primary)(const SalesRecord &, const SalesRecord &),
    int (*secondary)(const SalesRecord &, const SalesRecord &), Order order);
