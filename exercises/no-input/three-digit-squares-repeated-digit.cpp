// The three-digit squares with at least two equal digits.
#include "frame.h"

// Finds the three-digit squares that have a repeated digit, printing each with its root as found,
// then passes the count and the list to write_count_and_list.
static int three_digit_squares_repeated_digit(int *squares)
{
	int count = 0;
	// 10 * 10 = 100 is the first three-digit square, and 32 * 32 = 1024 ends the loop.
	for (int i = 10;; i++) {
		int x = i * i;
		if (x > 999)
			return count;
		int hundreds = x / 100, tens = (x % 100) / 10, units = x % 10;
		// The product is zero exactly when two digits are equal: for 144 it is (1-4)*(1-4)*(4-4) =
		// 0.
		if ((hundreds - tens) * (hundreds - units) * (tens - units) == 0) {
			printf("N=%d=%d*%d\n", x, i, i);
			squares[count] = x;
			count = count + 1;
		}
	}
}

static void write_three_digit_squares_repeated_digit(int square_count, const int *squares)
{
	write_count_and_list(squares, square_count);
}

static void run_three_digit_squares_repeated_digit()
{
	int squares[20];
	int square_count = three_digit_squares_repeated_digit(squares);
	write_three_digit_squares_repeated_digit(square_count, squares);
}

int main()
{
	run_three_digit_squares_repeated_digit();
	end_run(0);
}
