#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "field/Reach.h"

class Minimap;

/// The six hundred stars that fill the sky. The ball collects those that it passes, for points and
/// a count towards the achievements, and they stay collected until the next game.
class StarGrid {
 public:
  /// The lower left star, in design units.
  static constexpr engine::Point firstStar{660, 450};

  StarGrid(engine::Node& layer, Minimap& minimap) : layer_(layer), minimap_(minimap) {}

  /// Hangs a full grid, in place of what the last game left.
  void creatStar();
  /// Takes down the stars that a moon there would hide. Their dots stay on the minimap.
  void removeStar(engine::Point moon);
  /// Takes every star within the ball's reach.
  void collect(engine::Point ball, Reach reach);

 private:
  struct Star {
    engine::Point at;
    engine::Node* sprite;
    engine::Node* dot;
  };

  void take(const Star& star);

  engine::Node& layer_;
  Minimap& minimap_;
  engine::Handle<> starBatch_;
  std::vector<Star> stars_;
};
