/*
 * Reads the options, then prints help or the version, or plays. Playing goes from folders to
 * window to game, and a problem on the way ends the program through `giveUp`.
 */
#include <fmt/core.h>

#include "Launch.h"
#include "cli/Folders.h"
#include "desktop/DesktopGame.h"
#include "engine/core/Heap.h"

namespace {

constexpr std::string_view program = "bramblewicks";

int play(DesktopOptions& options) {
  if (options.meetingPlacesGiven > 1) return giveUp(program, "give only one --listen or --join");
  // Must come before `prepareFolders`, which would otherwise be handed empty paths.
  options.useDefaultFolders();
  if (const auto problem = prepareFolders(options.resources, options.data)) {
    return giveUp(program, *problem);
  }
  Window window;
  if (const auto problem = window.open(options)) return giveUp(program, *problem);
  // The game is a temporary that dies at the end of this statement, so the window and its context
  // outlive it.
  DesktopGame(window, options, makeGame()).run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::reuseFreedMemory();
  DesktopOptions options;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (const auto problem = readOptions(arguments, options.table())) {
    return giveUp(program, *problem);
  }

  // Help wins if both it and the version are asked for.
  if (options.help) {
    fmt::print("{}", usage(program, options.table()));
  } else if (options.version) {
    fmt::print("Bramblewicks {}\n", BRAMBLEWICKS_VERSION);
  } else {
    return play(options);
  }
  return 0;
}
