#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/gfx/Renderer.h"

namespace engine {

/// A value that each particle draws for itself, evenly between mean - spread and mean + spread.
template <class T>
struct Varied {
  T mean{};
  T spread{};
};

/// Red, green, blue and alpha from 0 to 1, as they go into the blending.
using ParticleColor = std::array<float, 4>;

/// Describes a particle effect. Times are seconds, lengths units, angles degrees.
struct ParticleSettings {
  std::string texture;
  Blend blend;
  int capacity = 0;        ///< How many particles can be alive at once.
  float emissionRate = 0;  ///< Particles per second.
  float duration = 0;      ///< How long it emits.
  Varied<float> life;
  Point positionSpread;
  Varied<float> angle;  ///< Anticlockwise from the right.
  Varied<float> speed;
  Point gravity;
  Varied<float> radialAcceleration;
  Varied<float> tangentialAcceleration;
  Varied<float> startSize;
  Varied<float> endSize;
  Varied<float> startSpin;
  Varied<float> endSpin;
  Varied<ParticleColor> startColor;
  Varied<ParticleColor> endColor;

  /// Reads a particle file of the resource folder: a property list with the names above as keys.
  /// A point is an array of two numbers, a varied number is [mean, spread], a varied colour is
  /// [[mean], [spread]] and the blending is two factor names. Absent numbers are 0.
  static std::optional<ParticleSettings> read(std::string_view file);
};

}  // namespace engine
