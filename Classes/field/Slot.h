#pragma once

#include <optional>

/// Where a mode keeps one kind of node among the children of its layer.
struct Slot {
  int z = 0;
  std::optional<int> tag;
};
