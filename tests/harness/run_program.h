// Runs an exercise program the way a user would: in a working directory of
// its own, typed input on standard input, console output captured.
#pragma once

#include <filesystem>
#include <string>

struct RunResult {
	bool finished = false;     // ended by itself within the time limit
	bool signalled = false;    // ended by a signal
	int status = -1;           // exit status when it exited
	std::string out;           // bytes written to standard output
	std::string err;           // bytes written to standard error
};

// Runs program in dir with stdin_bytes as its standard input, killing it
// after timeout_ms.  With console, standard output goes to that file (such
// as /dev/full) instead of being captured.
RunResult run_program(const std::filesystem::path &program, const std::filesystem::path &dir,
                      const std::string &stdin_bytes, int timeout_ms,
                      const char *console = nullptr);

std::string read_file(const std::filesystem::path &p);
void write_file(const std::filesystem::path &p, const std::string &bytes);

// A fresh empty directory below the system's temporary folder.
std::filesystem::path make_temp_dir(const std::string &tag);

// UTF-8 text to code page 936 bytes, as the exercise programs print it.
std::string to_gbk(const std::string &utf8);
