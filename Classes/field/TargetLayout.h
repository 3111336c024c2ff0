#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "field/Target.h"

/// The building blocks of a field of targets. Positions are given in design units.
namespace targets {

/// The gaps between the town's buildings that hold a column of stars.
inline constexpr std::array<float, 8> townColumns{5825,  8534,  8905,  10822,
                                                  12806, 13518, 15594, 18178};

/// The row that runs over the whole town, and the sparse one high above it.
inline constexpr int waveCount = 132;
inline constexpr float waveHeight = 1000;
inline constexpr float waveAmplitude = 300;
inline constexpr int topRowCount = 40;
inline constexpr float topRowHeight = 2000;

/// The design height below which the ball looks only for columns.
inline constexpr float skyHeight = 500;

Target star(engine::Point at);
/// Draws its colour at random.
Target balloon(engine::Point at);

/// Three stars above each other in every column.
std::vector<Target> columnStars(std::span<const float> columns);
float waveX(int index);
/// The wave's swing at its n-th target, from -1 to 1.
float waveSwing(int index);
/// The n-th place of a top row, at a random height above `base`.
engine::Point topRowPlace(int index, float base = topRowHeight);

/// The leagues' field: the columns, a wave of balloons and a top row of them. By night all of them
/// look like stars, though those of the top row still pop.
std::vector<Target> overTown(bool night);

/// Whether a target hangs as high as the top row.
bool isHigh(const Target& target);
/// Whether the ball is anywhere near targets: out over the field above `skyFloor` (in layer units),
/// or low and close to a column.
bool inTargetZone(engine::Point ball, std::span<const float> columns, float skyFloor);
/// The same for the field of `overTown`.
bool nearTownTargets(engine::Point ball);

}  // namespace targets
