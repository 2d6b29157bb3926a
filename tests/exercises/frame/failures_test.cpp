// How a run ends when something goes wrong: a write to out.dat or to the
// console that fails, a console pipe whose reader has gone, a standard
// descriptor closed at start, an input file that cannot be read, reading
// that stops before the end of in.dat, and the order of the console output
// and the notes on standard error.
#include "failing_stream.h"
#include "frame.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The console texts below are compiled to code page 936 as the programs'
// are, so they compare with the programs' bytes as they stand.

namespace {

std::string repeat(const std::string &s, int n)
{
	std::string r;
	for (int i = 0; i < n; i++)
		r += s;
	return r;
}

// A working directory of its own for each test, removed afterwards.
class InTempDir : public testing::Test {
protected:
	TempDir work{"failures"};
	const fs::path dir = work.path();
};

using FullDisk = InTempDir;

// Every way the frame writes out.dat, on a disk that takes nothing: each
// ends the program with status 1 and one note naming the file.
TEST_F(FullDisk, EveryWriterEndsWithOneAndANote)
{
	static const char rows[2][8] = {"ab", "cd"};
	static const int list[3] = {1, 2, 3};
	struct {
		const char *name;
		void (*write)();
	} writers[] = {
	    {"count and list", [] { write_count_and_list(list, 3); }},
	    {"rows", [] { show_and_write_rows(rows, 2); }},
	    // More than a stdio buffer: the write fails before the close.
	    {"long output",
	     [] {
		     FILE *fp = open_output("out.dat");
		     for (int i = 0; i < 100000; i++)
			     fprintf(fp, "%d\n", i);
		     close_output(fp, "out.dat");
	     }},
	};
	fs::create_symlink("/dev/full", dir / "out.dat");
	for (auto &w : writers) {
		SCOPED_TRACE(w.name);
		EXPECT_EXIT(
		    {
			    if (chdir(dir.c_str()) == 0)
				    w.write();
			    end_run(0);
		    },
		    testing::ExitedWithCode(1), "^failures_test: out\\.dat: No space left on device\n$");
	}
}

TEST(Console, FullDiskEndsTheRunWithOneAndANote)
{
	EXPECT_EXIT(
	    {
		    if (freopen("/dev/full", "w", stdout) != NULL)
			    printf("text that cannot be written\n");
		    end_run(0);
	    },
	    testing::ExitedWithCode(1), "^failures_test: standard output: No space left on device\n$");
	// A console that takes everything: the status asked for stands.
	EXPECT_EXIT(
	    {
		    printf("shown\n");
		    end_run(3);
	    },
	    testing::ExitedWithCode(3), "^$");
}

// Typed input that cannot be read (a folder gives EISDIR at the first read)
// is no empty input: the run ends with 1 and a note.
TEST(TypedInput, ReadErrorEndsTheRunWithOneAndANote)
{
	EXPECT_EXIT(
	    {
		    int m = 7;
		    if (freopen("/", "r", stdin) != NULL)
			    scan_typed("%d", &m);
		    end_run(0);
	    },
	    testing::ExitedWithCode(1), "^failures_test: standard input: Is a directory\n$");
}

// Starts program in dir with both output streams on one pipe, as a log
// taken with 2>&1, and its standard input on another pipe that stays open
// and empty until the caller closes it.
class Spawned {
public:
	Spawned(const std::string &program, const fs::path &dir)
	{
		int in[2], out[2];
		if (pipe(in) != 0 || pipe(out) != 0)
			throw std::runtime_error("pipe failed");
		pid = fork();
		if (pid == 0) {
			dup2(in[0], 0);
			dup2(out[1], 1);
			dup2(out[1], 2);
			close(in[1]);
			close(out[0]);
			if (chdir(dir.c_str()) == 0)
				execl((fs::path(BIN_DIR) / program).c_str(), program.c_str(), static_cast<char *>(nullptr));
			_exit(127);
		}
		close(in[0]);
		close(out[1]);
		typed = in[1];
		log = out[0];
	}

	~Spawned()
	{
		close_input();
		close(log);
		if (pid > 0)
			waitpid(pid, NULL, 0);
	}

	// What the program has written within timeout_ms, or until it has
	// written want bytes.
	std::string read_log(size_t want, int timeout_ms)
	{
		std::string s;
		pollfd p = {log, POLLIN, 0};
		while (s.size() < want && poll(&p, 1, timeout_ms) == 1) {
			char buf[4096];
			ssize_t n = read(log, buf, sizeof buf);
			if (n <= 0)
				break;
			s.append(buf, static_cast<size_t>(n));
		}
		return s;
	}

	// Types text at the program's console.
	void type(const std::string &text)
	{
		if (write(typed, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
			throw std::runtime_error("typing failed");
	}

	void close_input()
	{
		if (typed >= 0)
			close(typed);
		typed = -1;
	}

	// The whole log to the end, and the exit status.
	std::pair<std::string, int> finish()
	{
		close_input();
		std::string s = read_log(SIZE_MAX, 10000);
		int status = 0;
		waitpid(pid, &status, 0);
		pid = -1;
		return {s, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
	}

private:
	pid_t pid = -1;
	int typed = -1;
	int log = -1;
};

using Prompt = InTempDir;

// Through a pipe the console is fully buffered: the prompt must still show
// while the program waits for the typed line.
TEST_F(Prompt, ShowsBeforeAnythingIsTyped)
{
	struct {
		const char *program, *prompt;
	} table[] = {
	    {"shift-letters-to-next", "Enter a string:"},
	    {"rotate-string-left-by-one", "Enter a string:"},
	    {"count-two-char-substring", "输入原字符串:"},
	    {"k-primes-after-m", "\nPlease enter two integers:"},
	};
	for (auto t : table) {
		SCOPED_TRACE(t.program);
		std::string prompt = t.prompt;
		Spawned p(t.program, dir);
		EXPECT_EQ(p.read_log(prompt.size(), 5000), prompt);
		p.finish();
	}
}

using Log = InTempDir;

// A log of both streams keeps the order in which the program wrote them:
// the console output first, then the note that follows it.
TEST_F(Log, NotesComeAfterTheConsoleOutputBeforeThem)
{
	struct {
		const char *program;
		std::string in_dat;     // none when empty
		std::string typed;
		std::string log;
		std::string out_dat;    // none expected when empty
	} table[] = {
	    // Reading stops at the x: the two numbers before it are the
	    // results, then the note says where it stopped.
	    {"odd-digit-sum-count-and-mean", "12,34,x,56,\r\n", "",
	     "文件in.dat中共有正整数=2个\n符合条件的正整数的个数=2个\n平均值=23.00\n"
	     "odd-digit-sum-count-and-mean: in.dat: item 3 is not a number; the rest of the "
	     "file was not read\n",
	     "2\n2\n23.00\n"},
	    {"real-numbers-integer-and-fraction-sums", "1.5,-2,2.5,,7,", "",
	     "文件in.dat中共有实数2个\n平均值=2.00\n整数部分值之和=3.00\n小数部分值之和=1.00\n"
	     "real-numbers-integer-and-fraction-sums: in.dat: item 4 is not a number; the rest "
	     "of the file was not read\n",
	     "2\n2.00\n3.00\n1.00\n"},
	    // The search stops at the largest int: the note follows the short
	    // listing it speaks of.
	    {"k-primes-after-m", "2147483646 1\r\n", "2147483600,5\n",
	     "\nPlease enter two integers:2147483629 2147483647 \n"
	     "k-primes-after-m: standard input: no value above 2147483647 fits in an int; 2 of 5 listed\n",
	     "2147483647 \n2 \n2 \n2 \n2 \n2 \n2 \n2 \n2 \n2 \n"},
	    // The prompt was printed before in.dat was found missing.
	    {"k-primes-after-m", "", "", "\nPlease enter two integers:\nk-primes-after-m: in.dat: No such file or directory\n",
	     ""},
	};
	for (auto t : table) {
		SCOPED_TRACE(t.program);
		fs::remove(dir / "out.dat");
		fs::remove(dir / "in.dat");
		if (!t.in_dat.empty())
			write_file(dir / "in.dat", t.in_dat);
		Spawned p(t.program, dir);
		p.type(t.typed);
		auto [log, status] = p.finish();
		EXPECT_EQ(log, t.log);
		EXPECT_EQ(status, 1);
		if (t.out_dat.empty())
			EXPECT_FALSE(fs::exists(dir / "out.dat"));
		else
			EXPECT_EQ(read_file(dir / "out.dat"), t.out_dat);
	}
}

using BrokenPipe = InTempDir;

// The console's reader has gone before the program starts: the program
// goes on, writes out.dat in full and ends with 1 and one note.  The typed
// pair's prompt fails first, before out.dat is opened.
TEST_F(BrokenPipe, OutDatIsWrittenInFullThenOneNote)
{
	struct {
		const char *program;
		std::string in_dat, typed, out_dat;
	} table[] = {
	    // 10 3 lists 11 13 17; each failed read keeps k = 3 and takes the
	    // 3 values listed as its m.
	    {"k-primes-after-m", "10 3\r\n", "10,3\n",
	     "11 13 17 \n" + repeat("5 7 11 \n", 9)},
	    // Each row is shown, then written.
	    {"lowercase-to-next-letter", "abc\r\nxyz\r\n", "", "bcd\nyza\n"},
	    // out.dat is written before the console output.
	    // 1239 passes (9 > 1 + 2 + 3), 40 and the 298 slots not read fail:
	    // 40 / 299 = 0.13.
	    {"units-over-other-digits-averages", "1239,40,", "", "1\n1239.00\n   0.13\n"},
	};
	for (auto &t : table) {
		SCOPED_TRACE(t.program);
		write_file(dir / "in.dat", t.in_dat);
		RunResult r = run_program(fs::path(BIN_DIR) / t.program, dir, t.typed, 10000, closed_pipe);
		EXPECT_FALSE(r.signalled);
		EXPECT_EQ(r.status, 1);
		EXPECT_EQ(r.err, std::string(t.program) + ": standard output: Broken pipe\n");
		EXPECT_EQ(read_file(dir / "out.dat"), t.out_dat);
	}
}

using ReadError = InTempDir;

// An input file that opens but fails at its first read (/proc/self/mem
// gives EIO at offset 0): each reader goes on as with an empty file, the
// results of that are written, and the run ends with 1 and a note naming
// the file.  A program that checks its file shows its own message as well.
TEST_F(ReadError, EveryReaderEndsWithOneAndANote)
{
	enum Expect { exactly, written, not_written };
	struct {
		const char *program;
		Expect expect;
		std::string out_dat = "";
		std::string typed = "", console = "";	// console: what it must show
		const char *file = "in.dat";
	} table[] = {
	    {"even-below-next-five", exactly, "0\n"},
	    {"primes-ascending", exactly, "300\n" + repeat("0\n", 300)},
	    {"last-three-digits-ascending-top-ten", exactly, repeat("0\n", 10)},
	    {"odd-even-counts-and-even-position-mean", exactly, "0\n200\n  0.00\n"},
	    {"odd-even-counts-mean-and-variance", exactly, "0\n1000\n0.000000\n0.000000\n"},
	    {"even-digit-sum-count-and-mean", exactly, "0\n0\n-nan\n"},
	    {"real-numbers-integer-and-fraction-sums", written},
	    {"lowercase-to-next-letter", exactly, ""},
	    {"self-add-signed-right4-no-open-check", exactly, ""},
	    {"sort-odd-position-chars", exactly, repeat("\n", 20)},
	    {"shift-letters-to-next", exactly, repeat("\n", 10), "abc\n"},
	    {"count-two-char-substring", exactly, repeat("0\n", 5), "abab\nab\n"},
	    {"merge-odd-pairs-to-four-digits", exactly, "", "", "", "in1.dat"},
	    {"triples-second-over-outer-sum", written},
	    {"sales-sort-code-asc-amount-asc", written},
	    {"ballots-more-than-five", not_written, "", "", "选票数据文件in.dat不能打开!\a\n"},
	    {"least-fibonacci-not-below", exactly, repeat("1\n", 10)},
	    {"sqrt-sum-multiples-of-3-and-7", exactly, repeat("0.000000\n", 10)},
	    {"k-primes-after-m", exactly, repeat("\n", 10), "10,3\n"},
	};
	for (const char *name : {"in.dat", "in1.dat", "in2.dat"})
		fs::create_symlink("/proc/self/mem", dir / name);
	for (auto &t : table) {
		SCOPED_TRACE(t.program);
		fs::remove(dir / "out.dat");
		RunResult r = run_program(fs::path(BIN_DIR) / t.program, dir, t.typed, 10000);
		EXPECT_EQ(r.status, 1);
		EXPECT_EQ(r.err, std::string(t.program) + ": " + t.file + ": Input/output error\n");
		EXPECT_NE(r.out.find(t.console), std::string::npos) << r.out;
		if (t.expect == not_written)
			EXPECT_FALSE(fs::exists(dir / "out.dat"));
		else if (t.expect == written)
			EXPECT_TRUE(fs::exists(dir / "out.dat"));
		else
			EXPECT_EQ(read_file(dir / "out.dat"), t.out_dat);
	}
}

// A read that fails after a short one, both within one fread: the note
// gives that read's reason, although the items are converted with strtof
// after it, as the real-number program does, and 1e999 sets errno to
// ERANGE.
TEST_F(ReadError, TheReasonIsTheFailedReadsOwn)
{
	FILE *fp = text_stream(failing_stream("1.5,2.5,1e999,"));
	ASSERT_NE(fp, nullptr);
	char item[32];
	int items = 0;
	while (fscanf(fp, "%31[^,],", item) == 1) {
		strtof(item, nullptr);
		items++;
	}
	EXPECT_EQ(items, 3);
	EXPECT_EQ(errno, ERANGE);
	EXPECT_EXIT(
	    {
		    close_input(fp, "in.dat");
		    end_run(0);
	    },
	    testing::ExitedWithCode(1), "^failures_test: in\\.dat: Input/output error\n$");
	fclose(fp);
}

using ClosedDescriptor = InTempDir;

// A program started with a standard descriptor closed: no data file takes
// its place.  The stream on it fails as on the closed descriptor, and
// out.dat is what a normal run writes.
TEST_F(ClosedDescriptor, NoDataFileTakesItsPlace)
{
	std::string triple = "2000000000,-2000000000,-2000000000\n";
	struct {
		const char *program;
		int closed;
		std::string in_dat, err, out_dat;
	} table[] = {
	    // Every record is chosen, all with the key 0: out.dat would be
	    // descriptor 1 and take the console lines between them.
	    {"triples-first-exceeds-others-sum", 1, repeat(triple, 200),
	     "triples-first-exceeds-others-sum: standard output: Bad file descriptor\n",
	     repeat(triple, 200)},
	    // The typed line reads as a read error and stays empty; the file's
	    // two words are converted, then the last one again and again.
	    {"shift-letters-to-next", 0, "abc\r\nxyz\r\n",
	     "shift-letters-to-next: standard input: Bad file descriptor\n",
	     "bcd\nyza\nzab\nabc\nbcd\ncde\ndef\nefg\nfgh\nghi\n"},
	    // Its note is lost with standard error; the status stays.
	    {"odd-digit-sum-count-and-mean", 2, "12,34,x,56,\r\n", "", "2\n2\n23.00\n"},
	};
	for (auto &t : table) {
		SCOPED_TRACE(t.program);
		fs::remove(dir / "out.dat");
		write_file(dir / "in.dat", t.in_dat);
		RunResult r = run_program(fs::path(BIN_DIR) / t.program, dir, "", 10000, nullptr, t.closed);
		EXPECT_EQ(r.status, 1);
		EXPECT_EQ(r.err, t.err);
		EXPECT_EQ(read_file(dir / "out.dat"), t.out_dat);
	}
}

using KPrimes = InTempDir;

// A listing cut at 1000 values is told once for each place a pair came
// from: the nine failed reads of in.dat keep k = 1001 and cut their
// listings the same way.
TEST_F(KPrimes, EachCutIsToldOnceNamingWhereThePairCameFrom)
{
	write_file(dir / "in.dat", "10 1001\r\n");
	RunResult r = run_program(fs::path(BIN_DIR) / "k-primes-after-m", dir, "1,1001\n", 10000);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.err, "k-primes-after-m: standard input: k = 1001: only the first 1000 values are listed\n"
	                 "k-primes-after-m: in.dat: k = 1001: only the first 1000 values are listed\n");
	std::string out = read_file(dir / "out.dat");
	EXPECT_TRUE(out.starts_with("11 13 17 19 23 ")) << out.substr(0, 40);
	EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 10);
	EXPECT_EQ(std::count(out.begin(), out.end(), ' '), 10 * 1000);
}

using RealNumbers = InTempDir;

// The text of a number has no length limit.  Past the digits a float's
// rounding can depend on, only whether one of them is not 0 counts:
// 16777217 lies halfway between the floats 16777216 and 16777218 and rounds
// to the even one, anything above it to 16777218.
TEST_F(RealNumbers, TextOfAnyLengthReadsAsItsValue)
{
	std::string zeros(600, '0');
	struct {
		std::string in_dat, out_dat;
	} table[] = {
	    {zeros + "1.5," + "2.5,", "2\n2.00\n3.00\n1.00\n"},
	    {"16777217." + zeros + ",", "1\n16777216.00\n16777216.00\n0.00\n"},
	    {"16777217." + zeros + "1,", "1\n16777218.00\n16777218.00\n0.00\n"},
	    {"0." + zeros + "25e601,", "1\n2.50\n2.00\n0.50\n"},
	    {"-0." + zeros + "1,3,", "1\n3.00\n3.00\n0.00\n"},
	};
	for (auto &t : table) {
		SCOPED_TRACE(t.in_dat.substr(0, 20));
		write_file(dir / "in.dat", t.in_dat);
		RunResult r = run_program(fs::path(BIN_DIR) / "real-numbers-integer-and-fraction-sums", dir,
		                          "", 10000);
		EXPECT_EQ(r.status, 0);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(read_file(dir / "out.dat"), t.out_dat);
	}
}

} // namespace
