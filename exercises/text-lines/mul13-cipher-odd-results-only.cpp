// Bytes times 13 modulo 256, changed only where the result is odd.
#include "text-lines.h"

static bool keep(int, int val)
{
	return is_even(val);
}

static void mul13_cipher_odd_results_only()
{
	cipher_lines(13, keep);
}

int main()
{
	run_text_lines_with_open_check(mul13_cipher_odd_results_only);
	end_run(0);
}
