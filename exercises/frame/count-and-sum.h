// Count-and-sum searches: each program searches a fixed range, counts what
// it finds in cnt and adds it up in sum.
#pragma once

#include "frame.h"

extern int cnt;
extern int sum;

// The driver: zero sum and cnt, search, print cnt with count_label and sum
// with sum_label (printf formats), write both to out.dat.
void run_count_and_sum(void (*search)(), const char *count_label, const char *sum_label);

// Writes cnt and sum to out.dat, one a line.
void write_cnt_sum();
