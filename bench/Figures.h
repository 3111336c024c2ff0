/*
 * Lists what the benchmark measures, with each figure's unit, precision, limit and meaning, and
 * gives the type in which measured values are passed on.
 */
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

/// Something that the benchmark measures.
struct Figure {
  // Also the key in Readings, so no two figures may share a name.
  const char* name;
  const char* unit;
  int decimals;
  // Empty for a figure without a limit, as slowest is.
  std::optional<double> limit;
  const char* meaning;
};

namespace figure {

inline constexpr Figure step{"step", "ms", 3, 0.1, "one frame without drawing, mean"};
inline constexpr Figure calls{"calls", "", 0, 40, "draw calls in the frame that has most"};
inline constexpr Figure frame{"frame", "ms", 1, 8, "one drawn frame at 1280x720, median"};
inline constexpr Figure slowest{"slowest", "ms", 1, {}, "the slowest drawn frame, hit burst too"};
inline constexpr Figure build{"build", "ms", 0, 100, "building the scene and first drawing it"};
inline constexpr Figure peak{"peak", "MiB", 0, 350, "peak memory, the rasteriser's included"};
inline constexpr Figure launch{"launch", "ms", 0, 500, "a whole process that draws one frame"};
inline constexpr Figure growth{"growth", "MiB", 1, 2, "memory gained over games entered and left"};

inline constexpr Figure all[]{step, calls, frame, slowest, build, peak, launch, growth};

}  // namespace figure

/// Measured values by the names of their figures.
using Readings = std::map<std::string, double>;

// Fractions are kept: 1,500,000 nanoseconds give 1.5.
inline double inMilliseconds(std::chrono::nanoseconds time) {
  return std::chrono::duration<double, std::milli>(time).count();
}
