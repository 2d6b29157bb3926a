/*
 * Helpers for tests that run built programs: whole-file reads and writes, temporary directories
 * that `TempDir` removes on scope exit, UTF-8 to GBK conversion through iconv, the program list
 * and GoogleTest-safe names. `run_program` writes the input into a private I/O directory and
 * forks. The child takes that file as standard input and writes standard output to a file, to the
 * given console or to a closed pipe, then execs the program in `dir`. The parent polls once a
 * millisecond up to the timeout, kills the child when time runs out, and reads back what the child
 * wrote.
 */
#include "run_program.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;

// `run_program` compares `console` with this array by address, so callers must pass `closed_pipe`
// itself; another string with the same text is opened as a file path.
const char closed_pipe[] = "closed pipe";

std::string read_file(const fs::path &p)
{
	std::ifstream in(p, std::ios::binary);
	if (!in)
		throw std::runtime_error("cannot read " + p.string());
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path &p, const std::string &bytes)
{
	std::ofstream out(p, std::ios::binary | std::ios::trunc);
	out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
	if (!out)
		throw std::runtime_error("cannot write " + p.string());
}

fs::path make_temp_dir(const std::string &tag)
{
	std::string templ = (fs::temp_directory_path() / (tag + ".XXXXXX")).string();
	if (mkdtemp(templ.data()) == nullptr)
		throw std::runtime_error("mkdtemp failed");
	return templ;
}

TempDir::~TempDir()
{
	std::error_code ignored;
	fs::remove_all(path_, ignored);
}

std::string to_gbk(const std::string &utf8)
{
	iconv_t cd = iconv_open("GBK", "UTF-8");
	if (cd == reinterpret_cast<iconv_t>(-1))
		throw std::runtime_error("no UTF-8 to GBK conversion");
	// The input is copied because iconv advances non-const pointers. If the output does not fit in
	// twice the input plus 16 bytes, iconv returns -1 and this function throws.
	std::string in = utf8, out(utf8.size() * 2 + 16, '\0');
	char *ip = in.data(), *op = out.data();
	size_t il = in.size(), ol = out.size();
	size_t r = iconv(cd, &ip, &il, &op, &ol);
	iconv_close(cd);
	if (r == static_cast<size_t>(-1))
		throw std::runtime_error("text is not convertible to GBK: " + utf8);
	// `ol` is the unused tail of the buffer. For example, two Chinese characters are 6 UTF-8
	// bytes, so the buffer is 28 bytes. GBK writes 4, which leaves `ol` at 24, and the result is
	// cut to 4 bytes.
	out.resize(out.size() - ol);
	return out;
}

std::vector<std::string> exercise_programs(const char *list_file)
{
	std::vector<std::string> names;
	std::istringstream list(read_file(list_file));
	for (std::string name; std::getline(list, name);)
		if (!name.empty())
			names.push_back(name);
	return names;
}

std::string test_name(const std::string &name)
{
	std::string n;
	for (char ch : name)
		n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
	return n;
}

RunResult run_program(const fs::path &program, const fs::path &dir, const std::string &stdin_bytes,
                      int timeout_ms, const char *console, int closed)
{
	TempDir io_dir("run-io");
	const fs::path &io = io_dir.path();
	write_file(io / "stdin", stdin_bytes);
	RunResult r;

	int broken[2] = {-1, -1};
	if (console == closed_pipe) {
		if (pipe(broken) != 0)
			throw std::runtime_error("pipe failed");
		// The read end is closed before the fork, so no process can read the pipe and the child's
		// writes to standard output fail as on a broken pipe.
		close(broken[0]);
	}
	pid_t pid = fork();
	if (pid < 0)
		throw std::runtime_error("fork failed");
	if (pid == 0) {
		int in = open((io / "stdin").c_str(), O_RDONLY);
		int out = console == closed_pipe ? broken[1]
		          : console != nullptr   ? open(console, O_WRONLY)
		                                 : open((io / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		int err = open((io / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0)
			_exit(127);
		dup2(in, 0);
		dup2(out, 1);
		dup2(err, 2);
		// This runs after the dup2 calls, so closing 0, 1 or 2 undoes the redirect just made.
		if (closed >= 0)
			close(closed);
		execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
		_exit(127);
	}

	if (console == closed_pipe)
		close(broken[1]);

	int status = 0;
	for (int waited = 0;; waited++) {
		pid_t w = waitpid(pid, &status, WNOHANG);
		if (w == pid) {
			r.finished = true;
			break;
		}
		// `waited` counts polls of about 1 ms each, so the limit is approximate. With `timeout_ms`
		// 0 the child is killed after a single poll.
		if (waited >= timeout_ms) {
			kill(pid, SIGKILL);
			// The blocking wait reaps the killed child. `finished` stays false, so `status` keeps
			// -1 and `signalled` stays false.
			waitpid(pid, &status, 0);
			break;
		}
		timespec ms = {0, 1000000};
		nanosleep(&ms, nullptr);
	}
	if (r.finished) {
		r.signalled = WIFSIGNALED(status);
		r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}
	// With a console the stdout file was never created, and reading it would throw.
	if (console == nullptr)
		r.out = read_file(io / "stdout");
	r.err = read_file(io / "stderr");
	return r;
}
