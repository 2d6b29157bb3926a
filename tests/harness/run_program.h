// Runs an exercise program the way a user would: in a working directory of
// its own, typed input on standard input, console output captured.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct RunResult {
	bool finished = false;     // ended by itself within the time limit
	bool signalled = false;    // ended by a signal
	int status = -1;           // exit status when it exited
	std::string out;           // bytes written to standard output
	std::string err;           // bytes written to standard error
};

// The console of run_program that is a pipe whose reader has closed it
// before the program starts, as a "| head" that has read enough.
extern const char closed_pipe[];

// Runs program in dir with stdin_bytes as its standard input, killing it
// after timeout_ms.  With console, standard output goes to that file (such
// as /dev/full), or to a closed pipe, instead of being captured.  With
// closed (0, 1 or 2), the program starts with that descriptor closed.
RunResult run_program(const std::filesystem::path &program, const std::filesystem::path &dir,
                      const std::string &stdin_bytes, int timeout_ms,
                      const char *console = nullptr, int closed = -1);

std::string read_file(const std::filesystem::path &p);
void write_file(const std::filesystem::path &p, const std::string &bytes);

// A fresh empty directory below the system's temporary folder.
std::filesystem::path make_temp_dir(const std::string &tag);

// A fresh directory made by make_temp_dir that is removed, with all it
// holds, when the object goes out of scope: also when a failed assertion
// returns early or an exception passes through.
class TempDir {
public:
	explicit TempDir(const std::string &tag) : path_(make_temp_dir(tag)) {}
	~TempDir();
	TempDir(const TempDir &) = delete;
	TempDir &operator=(const TempDir &) = delete;

	const std::filesystem::path &path() const { return path_; }

private:
	std::filesystem::path path_;
};

// UTF-8 text to code page 936 bytes, as the exercise programs print it.
std::string to_gbk(const std::string &utf8);

// The exercise programs the build made, one a line in list_file.
std::vector<std::string> exercise_programs(const char *list_file);

// name as a GoogleTest name may be spelled: every character but letters and
// digits becomes '_'.
std::string test_name(const std::string &name);
