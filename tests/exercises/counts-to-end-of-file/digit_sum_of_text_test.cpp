#include "counts-to-end-of-file.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The sum runs over the first four characters of the "%04d" text; a minus
// sign counts as -3 and a longer text is cut after four characters.
TEST(DigitSumOfText, FirstFourCharactersOfTheText)
{
	struct {
		int v, sum;
	} table[] = {
	    {1234, 10}, {5, 5},       {0, 0},      {9999, 36},      {-5, 2},
	    {-999, 24}, {-21, 0},     {-1000, -2}, {12345, 10},     {INT_MIN, 4},
	    {INT_MAX, 14},
	};
	for (auto t : table)
		EXPECT_EQ(digit_sum_of_text(t.v), t.sum) << t.v;
}

} // namespace
