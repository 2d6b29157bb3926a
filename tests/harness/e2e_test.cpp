// End-to-end cases of the exercise programs.
//
// A case is a folder tests/exercises/<family>/<program>/<case>/ holding:
//   given/      the files laid into a fresh working directory before the run
//               (in.dat, in1.dat, in2.dat, or an earlier out.dat)
//   stdin       the typed console input (none: empty input)
//   stdout      the exact console bytes expected
//   out.dat     the exact out.dat bytes expected; without it, out.dat must
//               be as given: still absent, or still holding its old bytes
//   status      the exit status expected (none: 0)
//   stderr      text that standard error must contain (none: standard
//               error must stay empty)
// A file name may end in .u8 (UTF-8 text, used as its code page 936 bytes)
// and in .crlf (every LF used as CR LF); the suffixes are dropped.
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace fs = std::filesystem;

namespace {

struct Case {
	std::string program;
	fs::path dir;
	std::string name;
};

// The bytes a case file stands for, and the name without its suffixes.
std::pair<std::string, std::string> decode(const fs::path &file)
{
	std::string name = file.filename().string();
	std::string bytes = read_file(file);
	for (;;) {
		if (name.ends_with(".u8")) {
			bytes = to_gbk(bytes);
			name.resize(name.size() - 3);
		} else if (name.ends_with(".crlf")) {
			std::string crlf;
			for (char c : bytes) {
				if (c == '\n')
					crlf += '\r';
				crlf += c;
			}
			bytes = crlf;
			name.resize(name.size() - 5);
		} else {
			return {name, bytes};
		}
	}
}

// The case file named name, decoded, if the case has one.
std::optional<std::string> case_file(const fs::path &dir, const std::string &name)
{
	for (const auto &e : fs::directory_iterator(dir))
		if (e.is_regular_file() && decode(e.path()).first == name)
			return decode(e.path()).second;
	return std::nullopt;
}

std::vector<Case> discover()
{
	std::vector<Case> cases;
	fs::path root = CASES_DIR;
	for (const auto &family : fs::directory_iterator(root)) {
		if (!family.is_directory())
			continue;
		for (const auto &program : fs::directory_iterator(family))
			if (program.is_directory())
				for (const auto &c : fs::directory_iterator(program))
					if (c.is_directory())
						cases.push_back({program.path().filename().string(), c.path(),
						                 family.path().filename().string() + "/" +
						                     program.path().filename().string() + "/" +
						                     c.path().filename().string()});
	}
	std::sort(cases.begin(), cases.end(), [](const Case &a, const Case &b) { return a.name < b.name; });
	return cases;
}

// Shows bytes so that a failed comparison can be read.
std::string visible(const std::string &s)
{
	std::string v;
	for (unsigned char c : s) {
		if (c == '\n')
			v += "\\n\n";
		else if (c >= 0x20 && c < 0x7f)
			v += static_cast<char>(c);
		else {
			char hex[8];
			snprintf(hex, sizeof hex, "\\x%02x", c);
			v += hex;
		}
	}
	return v;
}

class Exercise : public testing::TestWithParam<Case> {};

TEST_P(Exercise, MatchesExpectedBytes)
{
	const Case &c = GetParam();
	TempDir work_dir("case");
	const fs::path &work = work_dir.path();
	std::optional<std::string> old_out;
	if (fs::is_directory(c.dir / "given"))
		for (const auto &e : fs::directory_iterator(c.dir / "given")) {
			auto [name, bytes] = decode(e.path());
			write_file(work / name, bytes);
			if (name == "out.dat")
				old_out = bytes;
		}

	RunResult r = run_program(fs::path(BIN_DIR) / c.program, work, case_file(c.dir, "stdin").value_or(""),
	                          10000);
	ASSERT_TRUE(r.finished) << "did not end within 10 s";
	ASSERT_FALSE(r.signalled) << "ended by a signal";

	int status = std::stoi(case_file(c.dir, "status").value_or("0"));
	EXPECT_EQ(r.status, status);
	if (auto expected = case_file(c.dir, "stdout"))
		EXPECT_EQ(visible(r.out), visible(*expected)) << "console output";
	else
		EXPECT_EQ(visible(r.out), "") << "console output";
	if (auto must_say = case_file(c.dir, "stderr"))
		EXPECT_NE(r.err.find(*must_say), std::string::npos) << "standard error: " << r.err;
	else
		EXPECT_EQ(r.err, "") << "standard error";

	fs::path out = work / "out.dat";
	if (auto expected = case_file(c.dir, "out.dat")) {
		ASSERT_TRUE(fs::exists(out)) << "out.dat not written";
		EXPECT_EQ(visible(read_file(out)), visible(*expected)) << "out.dat";
	} else if (old_out) {
		EXPECT_EQ(read_file(out), *old_out) << "out.dat must keep its earlier content";
	} else {
		EXPECT_FALSE(fs::exists(out)) << "out.dat must not be written";
	}
}

std::string case_test_name(const testing::TestParamInfo<Case> &c)
{
	return test_name(c.param.name);
}

// The family folders without cases yet must not fail the run.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Exercise);

INSTANTIATE_TEST_SUITE_P(Cases, Exercise, testing::ValuesIn(discover()), case_test_name);

} // namespace
