// The sample data that an install lays beside each exercise program: the
// build is installed into a fresh prefix, and every program runs in its own
// folder there on its samples, with its console.txt, where it has one, as
// the typed input.  The samples are well-formed, so each program must end
// with 0, say nothing on standard error and write its out.dat (every
// program writes one).
#include "run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace fs = std::filesystem;

namespace {

std::set<std::string> folders(const fs::path &dir)
{
	std::set<std::string> names;
	for (const auto &e : fs::directory_iterator(dir))
		if (e.is_directory())
			names.insert(e.path().filename().string());
	return names;
}

TEST(Samples, EveryProgramRunsOnItsInstalledSamples)
{
	TempDir prefix("samples");
	fs::path log = prefix.path() / "install.log";
	std::string install = std::string("'") + CMAKE_COMMAND + "' --install '" + BUILD_DIR +
	                      "' --prefix '" + prefix.path().string() + "' >'" + log.string() + "' 2>&1";
	// The install goes where --prefix says, not below a staging folder.
	unsetenv("DESTDIR");
	ASSERT_EQ(std::system(install.c_str()), 0) << read_file(log);

	fs::path installed = prefix.path() / "exercises";
	std::vector<std::string> programs = exercise_programs(PROGRAM_LIST);
	ASSERT_EQ(folders(installed), std::set<std::string>(programs.begin(), programs.end()));
	for (const std::string &program : programs) {
		fs::path dir = installed / program;
		fs::path console = dir / "console.txt";
		std::string typed = fs::exists(console) ? read_file(console) : "";
		RunResult r = run_program(dir / program, dir, typed, 10000);
		EXPECT_TRUE(r.finished) << program << ": did not end within 10 s";
		EXPECT_EQ(r.status, 0) << program;
		EXPECT_EQ(r.err, "") << program;
		EXPECT_TRUE(fs::is_regular_file(dir / "out.dat")) << program << ": no out.dat";
	}
}

} // namespace
