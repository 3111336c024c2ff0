/*
 * Parses command lines against a table of options and prints their help. The makers of options
 * return entries whose `take` writes straight into the caller's variables, so those must outlive
 * the table. readOptions finds the entry for an argument, fetches the value if one is due and
 * hands it over; the first problem ends the reading and comes back as text, ready for giveUp.
 */
#include "cli/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "cli/ParseNumber.h"

namespace {

constexpr int longestSide = 8192;

// Accepts 1 to 8192; 0, 8193 and anything with trailing characters give nothing.
std::optional<int> parseSide(std::string_view text) {
  const auto side = parseNumber<int>(text);
  return side && *side >= 1 && *side <= longestSide ? side : std::nullopt;
}

}  // namespace

Option switchOption(std::string_view name, std::string_view help, bool& flag) {
  // The assignment yields true, so a switch is never refused.
  return {name, "", help, [&flag](std::string_view) { return flag = true; }};
}

Option folderOption(std::string_view name, std::string_view help, std::filesystem::path& folder) {
  return {name, "DIR", help, [&folder](std::string_view value) {
            folder = value;
            return !value.empty();
          }};
}

Option resourcesOption(std::filesystem::path& folder) {
  return folderOption("--resources", "pictures and sounds (default: beside the program)", folder);
}

Option sizeOption(std::string_view help, int& width, int& height) {
  return {"--size", "WxH", help, [&width, &height](std::string_view value) {
            // Splits at the first cross: "1280x720" gives 1280 and 720, while "1280x720x2" leaves
            // "720x2" for the height, which parseSide refuses. Width and height are written only
            // once both are good.
            const size_t cross = value.find('x');
            if (cross == std::string_view::npos) return false;
            const auto across = parseSide(value.substr(0, cross));
            const auto down = parseSide(value.substr(cross + 1));
            if (!across || !down) return false;
            width = *across;
            height = *down;
            return true;
          }};
}

// Options take effect as they are read, so those before a faulty one have already been applied
// when the problem is returned.
std::optional<std::string> readOptions(std::span<const std::string_view> arguments,
                                       const std::vector<Option>& options) {
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    // The whole argument must equal the name, so "--size=800x600" is unknown and "--size 800x600"
    // is right.
    const auto option = std::ranges::find(options, *argument, &Option::name);
    if (option == options.end()) return fmt::format("unknown option '{}' (try --help)", *argument);

    std::string_view value;
    if (!option->valueName.empty()) {
      // The next argument is taken as the value whatever it looks like, even if it starts with
      // dashes.
      if (++argument == arguments.end()) {
        return fmt::format("{} must be followed by {}", option->name, option->valueName);
      }
      value = *argument;
    }
    if (!option->take(value)) {
      return fmt::format("'{}' is not a valid {} for {}", value, option->valueName, option->name);
    }
  }
  return std::nullopt;
}

std::string usage(std::string_view program, const std::vector<Option>& options) {
  std::string text = fmt::format("Usage: {} [options]\n", program);
  for (const Option& option : options) {
    const std::string form = fmt::format("{} {}", option.name, option.valueName);
    // Forms are padded to 24 characters to line up the help; "--listen [ADDRESS:]PORT", with 23,
    // just fits.
    text += fmt::format("  {:<24} {}\n", form, option.help);
  }
  return text;
}

int giveUp(std::string_view program, std::string_view reason) {
  fmt::print(stderr, "{}: {}\n", program, reason);
  return EXIT_FAILURE;
}
