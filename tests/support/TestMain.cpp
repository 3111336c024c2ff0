/*
 * Runs the selected tests, giving each its own process when there are several. main registers a
 * listener, which acts before the first test: it starts this program again once per test, prints a
 * summary and exits. A child has a single test selected, so its listener returns at once and the
 * test runs normally, which ends the recursion.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace {

/// A game's state is process-wide, so tests must not share a process. CTest sees to that; when a
/// program is run directly with several tests selected, this runs it again for each of them.
class OneProcessPerTest : public testing::EmptyTestEventListener {
 public:
  explicit OneProcessPerTest(std::vector<std::string> arguments)
      : arguments_(std::move(arguments)) {}

  void OnTestProgramStart(const testing::UnitTest& program) override {
    const std::vector<std::string> tests = selectedTests(program);
    if (tests.size() <= 1) return;

    std::vector<std::string> failed;
    for (const std::string& test : tests) {
      if (!passesAlone(test)) failed.push_back(test);
    }
    for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
    std::printf("%zu passed, %zu failed\n", tests.size() - failed.size(), failed.size());
    // Exits before the framework can run any of the tests in this process.
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }

 private:
  static std::vector<std::string> selectedTests(const testing::UnitTest& program) {
    std::vector<std::string> names;
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *program.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        // should_run already reflects the filter and leaves out disabled tests unless they were
        // asked for.
        if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
      }
    }
    return names;
  }

  bool passesAlone(const std::string& test) const {
    std::vector<std::string> command = arguments_;
    // The link is resolved in the forked child, which is still this program, so neither the
    // working directory nor PATH matters.
    command.front() = "/proc/self/exe";
    // Added last, so that it overrides a filter among the original arguments.
    command.push_back("--gtest_filter=" + test);
    const ProgramResult result = runProgram(command);
    if (result.status == 0) {
      std::printf("[       OK ] %s\n", test.c_str());
    } else {
      std::printf("%s%s", result.output.c_str(), result.errors.c_str());
    }
    std::fflush(stdout);
    return result.status == 0;
  }

  std::vector<std::string> arguments_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  // Set before InitGoogleMock parses the command line, whose own filter then replaces this one.
  GTEST_FLAG_SET(filter, "-*.LONG_*");  // Unless the command line asks for them.

  // Copied now because InitGoogleMock removes the flags it recognises from argv, and the children
  // need them.
  auto listener = std::make_unique<OneProcessPerTest>(std::vector<std::string>(argv, argv + argc));
  testing::InitGoogleMock(&argc, argv);
  // The listener list takes ownership, hence the release.
  testing::UnitTest::GetInstance()->listeners().Append(listener.release());
  return RUN_ALL_TESTS();
}
