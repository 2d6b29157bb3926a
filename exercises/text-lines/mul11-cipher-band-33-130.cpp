// Bytes times 11 modulo 256, changed only where the result is 33 to 130.
#include "text-lines.h"

static bool keep(int, int val)
{
	return val > 130;
}

static void mul11_cipher_band_33_130()
{
	cipher_lines(11, keep);
}

int main()
{
	run_text_lines_with_open_check(mul11_cipher_band_33_130);
	end_run(0);
}
