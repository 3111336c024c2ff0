#pragma once

#include <span>
#include <vector>

#include "field/TargetLayout.h"

/// What hangs over the field of an added mode, and how it is won.
struct TargetPlan {
  /// The targets of a new flight, the stars apart.
  std::vector<Target> (*layOutSky)();
  /// Where the columns of stars stand. Without any, the targets may hang at any height.
  std::span<const float> starColumnX;
  /// Design units around the ball within which it collects.
  float reachBox = 50;
  /// Layer units in a straight line.
  float balloonDistance = 100;
  int highBalloonPoints = 75;

  std::vector<Target> layOut() const;
  bool gate(engine::Point ball) const;
  bool reaches(engine::Point ball, const Target& target) const;
  int points(const Target& target) const;
};

/// One wave of ten balloons on the way to the zones.
TargetPlan buntTargets();
/// Two waves of balloons that cross each other, and a top row.
TargetPlan totalTargets();
/// Two level rows of balloons, and a top row.
TargetPlan fasterTargets();
/// Only a top row, of huge balloons.
TargetPlan giantTargets();
/// A row of bats to cut.
TargetPlan cutterTargets();
