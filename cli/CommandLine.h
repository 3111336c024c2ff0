#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One option that a program takes.
struct Option {
  std::string_view name;       ///< With its dashes.
  std::string_view valueName;  ///< What must follow it, as in "DIR"; empty for a switch.
  std::string_view help;
  /// Takes the value (empty for a switch) and says whether it is a good one.
  std::function<bool(std::string_view)> take;
};

/// A switch that sets `flag`.
Option switchOption(std::string_view name, std::string_view help, bool& flag);

/// An option that names a folder.
Option folderOption(std::string_view name, std::string_view help, std::filesystem::path& folder);

/// "--resources DIR".
Option resourcesOption(std::filesystem::path& folder);

/// "--size WxH", in pixels.
Option sizeOption(std::string_view help, int& width, int& height);

/// Hands each of the arguments to its option. Returns what is wrong with them, if anything is.
std::optional<std::string> readOptions(std::span<const std::string_view> arguments,
                                       const std::vector<Option>& options);

/// The answer to "--help".
std::string usage(std::string_view program, const std::vector<Option>& options);

/// Prints why the program cannot go on, as one line on standard error. Returns the exit status.
int giveUp(std::string_view program, std::string_view reason);
