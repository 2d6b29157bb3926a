#include "counts-to-end-of-file.h"
#include "failing_stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

int scan_int_comma(FILE *fp, int *x)
{
	return fscanf(fp, "%d,", x);
}

bool every_int(int)
{
	return true;
}

// Reading stops at a lone sign, as at any text that cannot start a
// number, and says so.  When it stops because a read failed right after
// the sign, what followed was never seen: the read error is the only note.
TEST(ScanUntilEof, AReadErrorIsTheOnlyNote)
{
	static char text[] = "12,-";
	struct {
		const char *how;
		FILE *fp;
		const char *note;
	} table[] = {
	    {"the file ends", fmemopen(text, strlen(text), "r"),
	     "^scan_until_eof_test: in\\.dat: item 2 is not a number; the rest of the file was not read\n$"},
	    {"the next read fails", failing_stream(text),
	     "^scan_until_eof_test: in\\.dat: Input/output error\n$"},
	};
	for (auto &t : table) {
		SCOPED_TRACE(t.how);
		FILE *fp = text_stream(t.fp);
		ASSERT_NE(fp, nullptr);
		int values[200], count = 0;
		item_not_a_number = 0;
		scan_until_eof(fp, scan_int_comma, values, count, every_int);
		ASSERT_EQ(count, 1);
		EXPECT_EQ(values[0], 12);
		EXPECT_EXIT(
		    {
			    close_input(fp, "in.dat");
			    stop_if_not_read_to_end("numbers");
			    end_run(0);
		    },
		    testing::ExitedWithCode(1), t.note);
		fclose(fp);
	}
}

} // namespace
