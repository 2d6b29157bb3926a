// Every exercise program against hostile data: each run must end by itself
// within a few seconds, not by a signal, and write nothing outside its
// working directory; when out.dat or the console cannot be written (a full
// disk or console, a console pipe whose reader has gone), it must end with
// status 1, and out.dat must not lose what a closed console pipe cost.  And
// every program loads only the C library (and libm).
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string garbage(size_t n, unsigned seed)
{
	std::mt19937 gen(seed);
	std::string s(n, '\0');
	for (char &c : s)
		c = static_cast<char>(gen() & 0xff);
	return s;
}

std::string repeat(const std::string &unit, size_t bytes)
{
	std::string s;
	s.reserve(bytes + unit.size());
	while (s.size() < bytes)
		s += unit;
	return s;
}

struct Hostile {
	const char *name;
	std::string data;     // every input file; none when no_input
	std::string typed;    // standard input
	bool no_input = false;
	bool out_is_folder = false;
};

const std::vector<Hostile> &hostile_inputs()
{
	static const std::vector<Hostile> inputs = [] {
		std::string numbers = "1234 5678,9012\r\n3456,7890 2468\r\n";
		std::vector<Hostile> v;
		v.push_back({"no input file", "", "", true});
		v.push_back({"empty input", "", ""});
		v.push_back({"binary garbage", garbage(65536, 1), garbage(4096, 2)});
		v.push_back({"10 MB of numbers and text", repeat("1234, 5678 -9012,\r\nHello, World 3.5,\r\n", 10 << 20), ""});
		v.push_back({"one 1 MB line", repeat("abcdefghij0123456789", 1 << 20), repeat("x", 1 << 20)});
		v.push_back({"beyond 32 bits", repeat("2147483647,-2147483648, 2147483648,-2147483649 99999999999,"
		                                      "-99999999999 4294967295,0,-1,\r\n", 4000),
		             "2147483647,2147483647\n"});
		v.push_back({"NUL bytes", repeat(std::string("12\0 34,\0\0ab\r\ncd\0ef 56,\n", 22), 4000),
		             std::string("ab\0cd\n", 6)});
		v.push_back({"lines without line ends", repeat("\r", 5000) + "9999", ""});
		v.push_back({"out.dat is a folder", numbers, "abc\n", false, true});
		v.push_back({"huge typed line", numbers, repeat("7,", 1 << 20)});
		v.push_back({"binary typed input", numbers, garbage(100000, 3)});
		return v;
	}();
	return inputs;
}

// The data of each hostile input, written once and linked into every run's
// working directory.
fs::path data_file(const Hostile &h)
{
	static TempDir cache("robust-data");
	fs::path f = cache.path() / h.name;
	if (!fs::exists(f))
		write_file(f, h.data);
	return f;
}

class Robustness : public testing::TestWithParam<std::string> {};

TEST_P(Robustness, EndsCleanlyOnHostileInput)
{
	fs::path program = fs::path(BIN_DIR) / GetParam();
	for (const Hostile &h : hostile_inputs()) {
		SCOPED_TRACE(h.name);
		// The program runs in box/work; box must hold nothing else afterwards.
		TempDir box_dir("robust");
		const fs::path &box = box_dir.path();
		fs::path work = box / "work";
		fs::create_directory(work);
		if (!h.no_input)
			for (const char *name : {"in.dat", "in1.dat", "in2.dat"})
				fs::create_hard_link(data_file(h), work / name);
		if (h.out_is_folder)
			fs::create_directory(work / "out.dat");

		RunResult r = run_program(program, work, h.typed, 5000);
		EXPECT_TRUE(r.finished) << "did not end within 5 s";
		EXPECT_FALSE(r.signalled) << "ended by a signal; stderr: " << r.err.substr(0, 2000);
		if (h.out_is_folder) {
			EXPECT_EQ(r.status, 1) << "out.dat was not created, yet the run ended as a success";
		}
		size_t entries = std::distance(fs::directory_iterator(box), fs::directory_iterator());
		EXPECT_EQ(entries, 1u) << "wrote outside its working directory";
	}
}

// A disk or console that takes nothing, or a console pipe whose reader has
// gone, fails every program that writes something there; a program that
// writes nothing there ends as it would anyway.
TEST_P(Robustness, EndsWithOneWhenOutDatOrTheConsoleFails)
{
	fs::path program = fs::path(BIN_DIR) / GetParam();
	TempDir work_dir("robust");
	const fs::path &work = work_dir.path();
	// Odd and even numbers, and two files that differ, so that the pairing
	// programs find pairs too.
	write_file(work / "in.dat", "1235 5678,9013\r\n3456,7891 2468\r\n");
	fs::copy_file(work / "in.dat", work / "in1.dat");
	write_file(work / "in2.dat", "4321 8765,2109\r\n6543,1987 8642\r\n");
	RunResult shown = run_program(program, work, "abc\n", 5000);
	fs::path out = work / "out.dat";
	bool writes_out = fs::exists(out) && fs::file_size(out) > 0;
	std::string written = writes_out ? read_file(out) : "";
	fs::remove(out);

	// The console's reader has gone: the program must not be killed, and
	// out.dat must be written as in the run above.
	RunResult piped = run_program(program, work, "abc\n", 5000, closed_pipe);
	EXPECT_FALSE(piped.signalled) << "killed at a closed console pipe";
	if (!shown.out.empty()) {
		EXPECT_EQ(piped.status, 1);
		EXPECT_EQ(piped.err, shown.err + GetParam() + ": standard output: Broken pipe\n");
	} else {
		EXPECT_EQ(piped.status, shown.status);
		EXPECT_EQ(piped.err, shown.err);
	}
	if (writes_out) {
		EXPECT_EQ(read_file(out), written) << "out.dat differs from a run with a console";
	}
	fs::remove(out);

	fs::create_symlink("/dev/full", out);

	RunResult disk = run_program(program, work, "abc\n", 5000);
	if (writes_out) {
		EXPECT_EQ(disk.status, 1) << "out.dat was cut, yet the run ended as a success";
		EXPECT_NE(disk.err.find(GetParam() + ": out.dat: No space left on device\n"), std::string::npos)
		    << disk.err;
	} else {
		EXPECT_EQ(disk.status, shown.status);
	}
	fs::remove(out);

	RunResult console = run_program(program, work, "abc\n", 5000, "/dev/full");
	if (!shown.out.empty()) {
		EXPECT_EQ(console.status, 1) << "the console output was lost, yet the run ended as a success";
		EXPECT_NE(console.err.find(GetParam() + ": standard output: "), std::string::npos) << console.err;
	} else {
		EXPECT_EQ(console.status, shown.status);
	}
}

// The programs start as plain C programs: the C++ runtime is not loaded.
TEST_P(Robustness, LoadsNoCppRuntime)
{
	std::string command = "ldd " + (fs::path(BIN_DIR) / GetParam()).string();
	FILE *p = popen(command.c_str(), "r");
	ASSERT_NE(p, nullptr);
	std::string libs;
	char buf[4096];
	for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
		libs.append(buf, n);
	ASSERT_EQ(pclose(p), 0) << libs;
	if (libs.find("libasan") != std::string::npos || libs.find("libubsan") != std::string::npos)
		GTEST_SKIP() << "the sanitizer runtime loads the C++ runtime itself";
	EXPECT_EQ(libs.find("libstdc++"), std::string::npos) << libs;
	EXPECT_EQ(libs.find("libgcc_s"), std::string::npos) << libs;
}

std::string program_test_name(const testing::TestParamInfo<std::string> &program)
{
	return test_name(program.param);
}

INSTANTIATE_TEST_SUITE_P(Programs, Robustness, testing::ValuesIn(exercise_programs(PROGRAM_LIST)),
                         program_test_name);

} // namespace
