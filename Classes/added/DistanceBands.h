#pragma once

#include "added/ModeFeature.h"

/// FASTER's marks at 1000, 1500 and 2000 feet. A flight counts towards the achievement of the
/// farthest one that it has passed.
class DistanceBands final : public ModeFeature {
 public:
  explicit DistanceBands(const Ballpark& park);

  void countFinish(Finish finish) override;
};
