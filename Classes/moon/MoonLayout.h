#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "moon/MoonChain.h"

struct MoonPlace {
  engine::Point at;  ///< In the play layer.
  float radius;      ///< Of the body, in metres, whatever the size of the picture.
  float restitution;
};

/// The moons of a mode: where they hang, how they throw the ball back and how they are scored.
struct MoonLayout {
  MoonChain::Rules rules;
  std::vector<MoonPlace> places;
  float size;  ///< Times the scale of the "-hd" pictures.
  /// Where a sign points at the way in between the moons.
  std::optional<engine::Point> inMarker;

  /// MOON-STAR: three rows of four, from the top left.
  static MoonLayout grid();
  /// MOON-STAR2: a clock face from twelve o'clock round, with a gap at eight.
  static MoonLayout ring();
  /// That of the running mode.
  static MoonLayout ofMode();
};
