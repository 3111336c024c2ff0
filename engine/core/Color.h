/*
 * Describes an opaque colour as three 8-bit channels, white unless set otherwise, and names a few
 * common ones.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color yellow{255, 255, 0};
}  // namespace colors

}  // namespace engine
