/*
 * Runs the benchmark scenarios, giving each a process of its own. Without `--play`, the program
 * registers one benchmark per scenario, and each of them starts this same program again with
 * `--play NAME`. That child plays the scenario and prints its readings as text, which the parent
 * parses into counters for the table. So the printing in playHere and the parsing in
 * playInOwnProcess must keep to the same format.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "bench/Scenarios.h"
#include "bench/TableReporter.h"
#include "cli/CommandLine.h"
#include "support/ChildProcess.h"
#include "tools/harness/Timing.h"

namespace {

constexpr std::string_view program = "bramblewicks-bench";

bool brief = false;
// Empty means that all are to be played, which is why `--play` refuses an empty name.
std::string onlyScenario;

const std::vector<Option> options{
    switchOption("--brief", "play only enough to show that everything works", brief),
    {"--play", "SCENARIO", "play just that one, in this process, as for a profiler",
     [](std::string_view name) { return !(onlyScenario = name).empty(); }},
};

void printHelp() {
  fmt::print("{}\nThe benchmark library's options work too:\n", usage(program, options));
  benchmark::PrintDefaultHelp();
}

/// Prints the readings, a name and a value to the line.
int playHere(const std::string& name) {
  const std::vector<Scenario> all = scenarios(brief);
  const auto scenario = std::ranges::find(all, name, &Scenario::name);
  if (scenario == all.end()) return giveUp(program, "there is no scenario " + name);
  for (const auto& [figure, value] : scenario->play()) fmt::print("{} {}\n", figure, value);
  // Failed test expectations do not stop the play, but they end up in the exit status, and the
  // parent then drops the readings.
  return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

void playInOwnProcess(benchmark::State& state, const std::string& name) {
  // This link leads to the running program itself, whatever its path or the current folder.
  std::vector<std::string> command{"/proc/self/exe", "--play", name};
  if (brief) command.push_back("--brief");
  // Goes round once, as playAll asks for a single iteration.
  for (auto _ : state) {
    ProgramResult result;
    const auto time = timeOf([&] { result = runProgram(command); });
    if (result.status != 0) return state.SkipWithError((result.output + result.errors).c_str());

    // Only the parent can time a launch, since the time includes the start and the end of the
    // child process.
    if (name == launchScenario) state.counters[figure::launch.name] = inMilliseconds(time);
    // Words are split at white space, so a figure's name must not contain any, and other text on
    // the child's standard output would upset the pairs.
    std::istringstream lines(result.output);
    for (std::string figure; lines >> figure;) lines >> state.counters[figure].value;
  }
}

int playAll() {
  for (const Scenario& scenario : scenarios(brief)) {
    benchmark::RegisterBenchmark(scenario.name.c_str(), playInOwnProcess, scenario.name)
        ->Iterations(1);
  }
  TableReporter table;
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.allPlayed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  // Chooses SDL's silent audio driver before anything opens the sound, so no sound device is
  // needed.
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  // Takes the library's own options out of argv. It must come before readOptions, which would
  // refuse them as unknown.
  benchmark::Initialize(&argc, argv, printHelp);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (const auto problem = readOptions(arguments, options)) return giveUp(program, *problem);
  return onlyScenario.empty() ? playAll() : playHere(onlyScenario);
}
