#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The usual sheet of stars and balloons, and the sparkle of a star that is taken.
inline constexpr std::string_view targetSheet = "moon-star-hd.png";
inline constexpr engine::Rect starCell{0, 0, 64, 64};
inline constexpr std::string_view starSparkle = "starParticle-hd.plist";

/// Also the tag of a target's sprite.
enum class TargetKind { star, balloon, bat };

/// Something that hangs over the field for the ball to collect.
struct Target {
  TargetKind kind;
  engine::Rect cell;  ///< In the field's sheet.
  engine::Point at;   ///< In the play layer.
  float scale = 4;    ///< On top of the "-hd" scale.
  engine::Color color;
};
