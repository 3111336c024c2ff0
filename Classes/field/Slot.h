#pragma once

#include <optional>

#include "engine/scene/Node.h"

/// Where a mode keeps one kind of node among the children of its layer.
struct Slot {
  int z = 0;
  std::optional<int> tag;

  /// Puts a node of the given look into this slot.
  engine::Placement with(engine::Placement look = {}) const {
    look.z = z;
    look.tag = tag;
    return look;
  }
};
