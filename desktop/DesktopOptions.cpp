/*
 * Defines the desktop program's options and the folders used when none are named. The entries of
 * `table` write into this object, so it must stay in place while they are in use.
 * useDefaultFolders belongs after the reading of the arguments, as it fills only what is still
 * empty.
 */
#include "desktop/DesktopOptions.h"

#include <SDL.h>

#include <memory>

#include "cli/Folders.h"

namespace {

std::filesystem::path userDataFolder() {
  // SDL allocates this string, so it must be released with SDL_free; a null result becomes an
  // empty path.
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "bramblewicks"), SDL_free);
  return path ? path.get() : "";
}

std::function<bool(std::string_view)> takeEndpoint(Endpoint::Role role, DesktopOptions& options) {
  return [role, &options](std::string_view value) {
    // Counts refused values too, and repeats: `--listen` followed by `--join` gives 2, while
    // meetingPlace keeps only the later one.
    ++options.meetingPlacesGiven;
    options.meetingPlace = Endpoint::parse(role, value);
    return options.meetingPlace.has_value();
  };
}

}  // namespace

std::vector<Option> DesktopOptions::table() {
  return {sizeOption("the window's size (default: 1280x720)", width, height),
          switchOption("--fullscreen", "fill the screen", fullscreen),
          folderOption("--data", "where saves live (default: ~/.local/share/bramblewicks)", data),
          resourcesOption(resources),
          {"--listen", "[ADDRESS:]PORT", "play online: wait there for an opponent",
           takeEndpoint(Endpoint::Role::listen, *this)},
          {"--join", "HOST:PORT", "play online: call an opponent who listens",
           takeEndpoint(Endpoint::Role::join, *this)},
          switchOption("--help", "show this text", help),
          switchOption("--version", "show the version", version)};
}

void DesktopOptions::useDefaultFolders() {
  if (data.empty()) data = userDataFolder();
  if (resources.empty()) resources = resourcesBesideProgram();
}
