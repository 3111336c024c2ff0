#pragma once

#include <array>

#include "engine/scene/SpriteBatch.h"

/// The colours of balloons and of their confetti.
inline constexpr std::array<engine::Color, 7> balloonColors{{{255, 0, 0},
                                                             {255, 126, 0},
                                                             {252, 255, 0},
                                                             {12, 255, 0},
                                                             {0, 240, 255},
                                                             {0, 19, 255},
                                                             {210, 0, 255}}};

struct BurstSettings {
  int z = 110;
  /// The height at which confetti comes down, in layer units.
  float confettiFloor = 0;
  /// How far below the ball the debris starts, in layer units.
  float debrisDrop = 20;
  /// How many of a crash's ten pieces are removed. The others stay in the layer, faded out.
  int debrisRemoved = 10;
  /// Cuts the offsets of every path down to whole layer units.
  bool wholeUnits = false;
};

/// The scraps that fly when the ball pops a balloon or crashes into the town. Each follows a curve
/// of its own, fades on the way and then removes itself.
class Bursts {
 public:
  Bursts(engine::Node& layer, const BurstSettings& settings);

  /// Five coloured pieces of confetti.
  void ballonPaticle(engine::Point at);
  /// Ten pieces of debris.
  void carPaticleAction(engine::Point at);

 private:
  BurstSettings settings_;
  engine::SpriteBatch& confettiBatch_;
  engine::SpriteBatch& debrisBatch_;
};
