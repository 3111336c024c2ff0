#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// How a program ended and what it printed.
struct ProgramResult {
  int status = 0;  ///< The exit status, or 128 plus the signal that killed it.
  std::string output;
  std::string errors;
};

/// Runs a program to its end, with `input` as its standard input.
ProgramResult runProgram(const std::vector<std::string>& command, std::string_view input = {});

/// Runs `steps` in a forked copy of this process and waits for it. Whatever they do to
/// process-wide state stays there, but an expectation that they fail also fails the running test.
void runInChildProcess(const std::function<void()>& steps);
