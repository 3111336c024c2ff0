#pragma once

#include "added/ModeFeature.h"

/// GIANT's marks at 180, 360 and 600 feet above the ground. A flight counts towards the achievement
/// of the highest one that it has passed, but only if it ends in a landing.
class HeightBands final : public ModeFeature {
 public:
  explicit HeightBands(const Ballpark& park);

  void watch(engine::Point ball) override;
  void countFinish(Finish finish) override;
  void reset() override { highest_ = 0; }

 private:
  float highest_ = 0;  ///< In design units.
};
