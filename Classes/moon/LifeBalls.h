#pragma once

#include "engine/scene/Node.h"
#include "moon/MoonState.h"

/// The row of small balls in the top right corner, one for each that is still to be pitched.
class LifeBalls : public engine::Node {
 public:
  LifeBalls() { show(ballsPerGame); }

  /// The row shrinks from the left.
  void show(int ballsLeft);
};
