#pragma once

#include "engine/scene/Action.h"

/// The curve along which a scrap of confetti, debris or grass flies off and falls to a floor.
/// Tables give its offsets in design units.
struct ScrapPath {
  engine::Point start;
  engine::Point firstControl;
  engine::Point secondControl;
  float endX;

  /// The same in layer units, which `wholeUnits` cuts down to whole ones.
  ScrapPath inLayer(bool wholeUnits) const;

  /// The flight along a path in layer units, its curve measured from `origin`.
  engine::Action flight(float seconds, engine::Point origin, float floor) const;
};
