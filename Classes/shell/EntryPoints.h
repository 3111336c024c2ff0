#pragma once

#include <span>
#include <string_view>

/// One of the calls that a host makes into the game. It has one of the two functions.
struct EntryPoint {
  std::string_view name;  ///< The last word of the name under which the library exports it.
  void (*plain)() = nullptr;
  void (*withNumber)(int) = nullptr;

  /// Runs it to its end, with any scene change that it causes. A plain one ignores the number.
  void call(int number = 0) const;
};

/// What the host reports about signing in and about the start of a match.
std::span<const EntryPoint> shellEntryPoints();
