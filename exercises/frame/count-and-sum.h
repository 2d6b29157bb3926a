// Count-and-sum searches: each program searches a fixed range, counts what
// it finds in cnt and adds it up in sum.
#pragma once

#include "frame.h"

extern int cnt;
extern int sum;

// The driver: zero sum and cnt, search, show both (show prints the
// program's two console lines), write both to out.dat.
void run_count_and_sum(void (*search)(), void (*show)());

// Writes cnt and sum to out.dat, one a line.
void write_cnt_sum();
