#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

/// Knows the two folders that the program uses: its resources, and the data that it writes.
class Folders : public Service<Folders> {
 public:
  Folders(std::string resources, std::string data)
      : resources_(std::move(resources)), data_(std::move(data)) {}

  std::string resource(std::string_view name) const { return resources_ + '/' + std::string(name); }
  std::string data(std::string_view name) const { return data_ + '/' + std::string(name); }

 private:
  std::string resources_;
  std::string data_;
};

inline Folders& folders() { return Folders::current(); }

/// The first `limit` bytes of a regular file at most; nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path, std::size_t limit);

/// Replaces a file in one stroke: after a crash or on a full disk the old file is still whole.
/// A failure is logged.
bool writeFileSafely(const std::string& path, std::string_view contents);

}  // namespace engine
