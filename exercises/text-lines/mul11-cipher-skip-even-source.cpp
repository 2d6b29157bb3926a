// Bytes times 11 modulo 256, even bytes kept.
#include "text-lines.h"

static bool keep(int p, int)
{
	return is_even(p);
}

static void mul11_cipher_skip_even_source()
{
	cipher_lines(11, keep);
}

int main()
{
	run_text_lines_with_open_check(mul11_cipher_skip_even_source);
	end_run(0);
}
