#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "cli/CommandLine.h"
#include "desktop/Endpoint.h"

/// What the player can choose on the command line.
struct DesktopOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::filesystem::path data;            ///< Empty for the user's data folder.
  std::filesystem::path resources;       ///< Empty for those beside the program.
  std::optional<Endpoint> meetingPlace;  ///< Nothing for a game that is not played online.
  int meetingPlacesGiven = 0;
  bool help = false;
  bool version = false;

  /// The options that fill these fields.
  std::vector<Option> table();
  /// Puts the usual folders in place of those that were not chosen.
  void useDefaultFolders();
};
