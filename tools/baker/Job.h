#pragma once

#include <functional>

#include "baker/Files.h"

namespace baker {

/// One piece of baking that depends on no other, such as a picture or a whole sheet.
struct Job {
  struct Output {
    std::string name;
    double density = 1;
  };

  Path source;
  std::vector<Output> outputs;
  /// Everything that the outputs depend on. While it stays the same, they are not baked again.
  std::string ingredients;
  /// Writes the outputs into a folder. Runs on any thread.
  std::function<void(const Path& folder)> bake;
};

}  // namespace baker
