#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

/// The fast-forward button, which chooses whether time runs once, twice or three times as fast
/// after a hit. It is built hidden.
class SpeedControl {
 public:
  SpeedControl(engine::Node& layer, int z);
  SpeedControl(const SpeedControl&) = delete;
  SpeedControl& operator=(const SpeedControl&) = delete;

  /// Makes time run at the chosen speed.
  void apply() const;

 private:
  void fastFowardGo();

  engine::Handle<engine::Sprite> speedSprite_;
  int fastForwardMode_ = 0;
};
