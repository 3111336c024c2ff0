#pragma once

#include <optional>

#include "engine/scene/Node.h"

/// Where a screen keeps one kind of node among the children of its layer.
struct Slot {
  int z = 0;
  std::optional<int> tag;

  /// The placement, put into this slot: `layer.add<Sprite>(slot.with({.at = home}), file)`.
  engine::Placement with(engine::Placement placement = {}) const {
    placement.z = z;
    placement.tag = tag;
    return placement;
  }

  /// The slot with its z and its tag so much higher.
  constexpr Slot shifted(int by) const {
    return {z + by, tag ? std::optional(*tag + by) : std::nullopt};
  }
};
