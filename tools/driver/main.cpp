/*
 * Starts the game and drives it from standard input, printing one reply for each line until the
 * input ends. The options fill in the settings, the folders are prepared from them, and only then
 * is the harness built.
 */
#include <iostream>

#include "Launch.h"
#include "cli/CommandLine.h"
#include "cli/Folders.h"
#include "cli/ParseNumber.h"
#include "cli/TemporaryFolder.h"
#include "tools/driver/Driver.h"

namespace {

constexpr std::string_view program = "bramblewicks-drive";

Option clockOption(std::int64_t& clock) {
  return {"--clock", "SECONDS", "the calendar time at launch, which seeds the game (default: 0)",
          [&clock](std::string_view value) {
            const auto seconds = parseNumber<std::int64_t>(value);
            clock = seconds.value_or(clock);
            return seconds.has_value();
          }};
}

}  // namespace

int main(int argc, char** argv) {
  HarnessSettings settings{.resources = resourcesBesideProgram()};
  bool noDraw = false;
  bool help = false;
  const std::vector<Option> options{
      sizeOption("the frame, in pixels (default: 960x640)", settings.width, settings.height),
      folderOption("--data", "where saves live (default: a fresh temporary folder)", settings.data),
      resourcesOption(settings.resources),
      clockOption(settings.clock),
      switchOption("--no-draw", "run the frames without drawing them", noDraw),
      switchOption("--help", "show this text", help)};

  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (const auto problem = readOptions(arguments, options)) return giveUp(program, *problem);
  if (help) {
    std::cout << usage(program, options);
    return 0;
  }

  // Declared out here and before the harness, so that the temporary folder is destroyed after it,
  // when main ends.
  std::optional<TemporaryFolder> freshData;
  if (settings.data.empty()) settings.data = freshData.emplace().path();
  if (const auto problem = prepareFolders(settings.resources, settings.data)) {
    return giveUp(program, *problem);
  }

  Harness harness(settings, makeGame());
  Driver driver(harness, !noDraw);
  for (std::string line; std::getline(std::cin, line);) {
    // endl flushes, so a program that waits for this reply before it sends its next command gets
    // it at once.
    std::cout << driver.answer(line) << std::endl;
  }
  return 0;
}
