// Selection and sort of three-integer records: the record type, globals,
// reader, driver and the writer both programs share.  Each program adds its
// test, its sort key and its console label.
#pragma once

#include "frame.h"

struct NumberTriple {
	int first, second, third;
};

extern NumberTriple input_triples[200];
extern NumberTriple chosen_triples[200];

// Reads 200 records with "%d,%d,%d" from in.dat into input_triples.
void read_200_triples();

// Copies every record of input_triples that meets chosen, in input order,
// to chosen_triples, then exchange-sorts those by key in the given order;
// records with equal keys are never exchanged with each other.  Returns
// how many were chosen.
int choose_and_sort_triples(bool (*chosen)(const NumberTriple &r),
    long long (*key)(const NumberTriple &r), Order order);

// Sums of two fields, taken in 64 bits so that no sum of 32-bit fields
// can overflow.
inline long long sum(int x, int y) { return static_cast<long long>(x) + y; }

// Opens out.dat, then for each chosen record shows
// "<first>,<second>,<third> <label>=<key>" and writes "<first>,<second>,<third>".
void write_triples_with_key(int chosen_count, const char *label,
    long long (*key)(const NumberTriple &r));

// The driver: read, compute (which returns the count of chosen records),
// write that many.
void run_read_compute_write_counted(int (*compute)(), void (*writer)(int chosen_count));
