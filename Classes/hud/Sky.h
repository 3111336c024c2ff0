#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Color.h"

/// The sky at one time of day.
struct Sky {
  /// A narrow picture of sea and sky that tiles sideways. Empty for a sky without one.
  std::string_view strip;
  /// What the strip fades to at its top, and so the colour of all that lies above it.
  engine::Color color;
  std::uint8_t cloudOpacity;
};

inline constexpr Sky daySky{"bg3-1.png", {0, 127, 153}, 200};
inline constexpr Sky eveningSky{"noon-bg3-1.png", {153, 70, 0}, 140};
inline constexpr Sky nightSky{"nt-bg3.png", {27, 0, 61}, 70};
