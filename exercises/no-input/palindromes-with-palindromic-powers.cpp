// The m from 11 to 999 for which m, m * m and m * m * m are all
// palindromes.
#include "frame.h"

static int is_palindrome_number(int n)
{
	int rest = n, reversed = 0;
	while (rest != 0) {
		reversed = reversed * 10 + rest % 10;
		rest = rest / 10;
	}
	return n == reversed;
}

// The console line and the file line differ in one blank, around "m*m*m=".
static void palindromes_with_palindromic_powers()
{
	FILE *fp = open_output("out.dat");
	for (int m = 11; m <= 999; m++)
		if (is_palindrome_number(m) && is_palindrome_number(m * m) &&
		    is_palindrome_number(m * m * m)) {
			long a = m, b = m * m, c = m * m * m;
			printf("m=%4ld,m*m=%6ld,m*m*m= %8ld\n", a, b, c);
			fprintf(fp, "m=%4ld,m*m=%6ld, m*m*m=%8ld\n", a, b, c);
		}
	close_output(fp, "out.dat");
}

int main()
{
	palindromes_with_palindromic_powers();
	end_run(0);
}
