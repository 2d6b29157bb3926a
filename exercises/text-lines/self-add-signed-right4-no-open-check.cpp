// As self-add-signed-right4, but the driver ignores a missing in.dat: the
// program then prints nothing and leaves an empty out.dat.
#include "text-lines.h"

static void self_add_signed_right4_no_open_check()
{
	rewrite_rows(add_signed_right4);
}

int main()
{
	run_read_compute_write(read_text_lines, self_add_signed_right4_no_open_check, write_text_lines);
	end_run(0);
}
