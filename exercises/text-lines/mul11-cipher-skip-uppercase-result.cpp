// Bytes times 11 modulo 256, kept where the result is a capital letter.
#include "text-lines.h"

static bool keep(int, int val)
{
	return is_upper(val);
}

static void mul11_cipher_skip_uppercase_result()
{
	cipher_lines(11, keep);
}

int main()
{
	run_text_lines_with_open_check(mul11_cipher_skip_uppercase_result);
	end_run(0);
}
