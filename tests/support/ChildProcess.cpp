/*
 * Runs work in a forked process and reports how it ended. Both public functions go through
 * exitStatusOf, which runs a callable in the child and turns the result of the wait into one
 * number. runProgram replaces the child with another program whose standard streams are temporary
 * files, while runInChildProcess stays in the copied process and passes failed expectations back
 * as a non-zero status.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int killedBySignal = 128;
constexpr int notExecutable = 127;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string contentsOf(const File& file) {
  std::rewind(file.get());
  std::string contents;
  // An int keeps the byte 0xFF apart from EOF.
  for (int c; (c = std::fgetc(file.get())) != EOF;) contents.push_back(static_cast<char>(c));
  return contents;
}

/// Runs `child` in a forked process, which exits with what it returns.
int exitStatusOf(const std::function<int()>& child) {
  // Text still buffered at the fork would otherwise be written by both processes.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int status = child();
    // _exit skips stdio buffers, destructors and exit handlers, so output has to be flushed by
    // hand.
    std::fflush(nullptr);
    _exit(status);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return notExecutable;
  // A child killed by signal 11 gives 128 + 11 = 139.
  return WIFEXITED(status) ? WEXITSTATUS(status) : killedBySignal + WTERMSIG(status);
}

}  // namespace

ProgramResult runProgram(const std::vector<std::string>& command, std::string_view input) {
  // Files instead of pipes: neither side can ever block on the other.
  const File in(std::tmpfile()), out(std::tmpfile()), errors(std::tmpfile());
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.get());
  std::rewind(in.get());

  std::vector<std::string> words = command;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const int status = exitStatusOf([&] {
    dup2(fileno(in.get()), STDIN_FILENO);
    dup2(fileno(out.get()), STDOUT_FILENO);
    dup2(fileno(errors.get()), STDERR_FILENO);
    execvp(argv.front(), argv.data());
    // Reached only when execvp fails. The message lands in the errors file, as descriptor 2
    // already points there.
    std::perror(argv.front());
    return notExecutable;
  });
  return {status, contentsOf(out), contentsOf(errors)};
}

void runInChildProcess(const std::function<void()>& steps) {
  const int status = exitStatusOf([&] {
    steps();
    return testing::Test::HasFailure() ? 1 : 0;
  });
  EXPECT_EQ(status, 0) << "The steps in the child process failed.";
}
