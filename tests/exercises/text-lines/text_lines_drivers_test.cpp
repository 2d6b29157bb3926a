// What each text-line program does when in.dat cannot be opened.  The
// driver alone decides it, and the twins that share a rule differ only here.
#include "run_program.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// This file is compiled to code page 936, as the programs are.
const char HALF_WIDTH[] = "数据文件in.dat不能打开! \n\a";
const char FULL_WIDTH[] = "数据文件in.dat不能打开！\n\a";

struct Missing {
	const char *program;
	const char *message;  // NULL: the open is not checked
};

const Missing missing[] = {
    {"right4-shift-plus-left-neighbour", HALF_WIDTH},
    {"right4-shift-plus-left-neighbour-fullwidth-notice", FULL_WIDTH},
    {"self-add-left4-band-33-to-100", HALF_WIDTH},
    {"self-add-left4-band-33-to-100-fullwidth-notice", FULL_WIDTH},
    {"self-add-signed-right4", HALF_WIDTH},
    {"self-add-signed-right4-no-open-check", NULL},
    {"lowercase-to-next-letter", HALF_WIDTH},
    {"lowercase-to-previous-letter", HALF_WIDTH},
    {"swap-around-letter-o", HALF_WIDTH},
    {"add-next-char-then-reverse", HALF_WIDTH},
    {"line-chars-sort-descending", HALF_WIDTH},
    {"reverse-words-letters-only", HALF_WIDTH},
    {"mul11-cipher-skip-uppercase-result", HALF_WIDTH},
    {"mul11-cipher-skip-uppercase-source", HALF_WIDTH},
    {"mul11-cipher-skip-lowercase-result", HALF_WIDTH},
    {"mul11-cipher-skip-lowercase-source", HALF_WIDTH},
    {"mul11-cipher-skip-digit-result", HALF_WIDTH},
    {"mul11-cipher-skip-digit-source", HALF_WIDTH},
    {"mul11-cipher-skip-even-source", HALF_WIDTH},
    {"mul11-cipher-band-33-130", HALF_WIDTH},
    {"mul13-cipher-odd-results-only", HALF_WIDTH},
    {"mul17-cipher-even-results-only", HALF_WIDTH},
};

// A checked program prints its message and leaves an earlier out.dat alone;
// the unchecked one prints nothing and leaves out.dat empty.
TEST(TextLinesDrivers, MissingInDat)
{
	for (const Missing &m : missing) {
		TempDir work_dir("text-lines-driver");
		const fs::path &work = work_dir.path();
		write_file(work / "out.dat", "earlier run\n");
		RunResult r = run_program(fs::path(BIN_DIR) / m.program, work, "", 10000);
		ASSERT_TRUE(r.finished) << m.program;
		EXPECT_EQ(r.err, "") << m.program;
		if (m.message != NULL) {
			EXPECT_EQ(r.out, m.message) << m.program;
			EXPECT_EQ(r.status, 1) << m.program;
			EXPECT_EQ(read_file(work / "out.dat"), "earlier run\n") << m.program;
		} else {
			EXPECT_EQ(r.out, "") << m.program;
			EXPECT_EQ(r.status, 0) << m.program;
			EXPECT_EQ(read_file(work / "out.dat"), "") << m.program;
		}
	}
}

} // namespace
