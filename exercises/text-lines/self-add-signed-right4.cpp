// Each byte plus its signed value shifted right by four.
#include "text-lines.h"

static void self_add_signed_right4()
{
	rewrite_rows(add_signed_right4);
}

int main()
{
	run_text_lines_with_open_check(self_add_signed_right4);
	end_run(0);
}
