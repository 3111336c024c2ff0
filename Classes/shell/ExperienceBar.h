#pragma once

#include "shell/Progress.h"

/// The horizontal scale of a full experience bar's fill.
inline constexpr float fullExperienceBar = 155;

/// The fill's scale per point of experience.
inline float gageUnit = 0;

/// Sets `gageUnit` for a bar of `experienceMax` points.
inline void measureExperienceBar() {
  gageUnit = fullExperienceBar / static_cast<float>(experienceMax);
}
