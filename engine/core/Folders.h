#pragma once

#include <string>
#include <string_view>
#include <utility>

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

}  // namespace engine
