// Bytes times 11 modulo 256, digits kept.
#include "text-lines.h"

// True when the source byte p is a digit; the multiplied value is ignored.
static bool keep(int p, int)
{
	return is_digit(p);
}

static void mul11_cipher_skip_digit_source()
{
	cipher_lines(11, keep);
}

int main()
{
	run_text_lines_with_open_check(mul11_cipher_skip_digit_source);
	end_run(0);
}
