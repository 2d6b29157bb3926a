// Bytes times 17 modulo 256, changed only where the result is even.
#include "text-lines.h"

static bool keep(int, int val)
{
	return is_odd(val);
}

static void mul17_cipher_even_results_only()
{
	cipher_lines(17, keep);
}

int main()
{
	run_text_lines_with_open_check(mul17_cipher_even_results_only);
	end_run(0);
}
