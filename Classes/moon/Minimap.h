#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SpriteBatch.h"

/// The chart of the sky above the batter: a dot for every star that is left, and a mark for every
/// moon. It is part of the play layer, so it is in view only between flights.
class Minimap {
 public:
  explicit Minimap(engine::Node& layer) : layer_(layer) {}

  /// Starts a blank chart, in place of the last game's.
  void clear();
  /// Returns the dot, which is the caller's to remove.
  engine::Node& markStar(int column, int row, int tag);
  /// The place is in the play layer.
  void markMoon(engine::Point at);

 private:
  engine::Node& layer_;
  engine::Handle<engine::SpriteBatch> mapStarBatch_;
  std::vector<engine::Handle<>> moonMarks_;
};
