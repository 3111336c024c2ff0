#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The first `limit` bytes of a regular file at most; nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path, std::size_t limit);

/// Replaces a file in one stroke: after a crash or on a full disk the old file is still whole.
/// A failure is logged.
bool writeFileSafely(const std::string& path, std::string_view contents);

}  // namespace engine
