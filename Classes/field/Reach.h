#pragma once

#include <cmath>
#include <limits>

#include "engine/core/Geometry.h"
#include "shell/Design.h"

/// How close the ball must pass to collect something. The bounds count as inside.
struct Reach {
  /// Design units to either side, above and below.
  float box = 50;
  /// Layer units in a straight line.
  float distance = std::numeric_limits<float>::infinity();

  bool covers(engine::Point ball, engine::Point thing) const {
    const engine::Point gap = thing - ball;
    return std::abs(gap.x) <= design::x(box) && std::abs(gap.y) <= design::y(box) &&
           std::hypot(double{gap.x}, double{gap.y}) <= distance;
  }
};
