/*
 * Builds lists of targets from columns, a sine wave and a scattered top row, and tells whether the
 * ball is near enough for a search to pay. Places are computed in design units and converted once,
 * in `star` and `balloon`. The tests at the end therefore compare in layer units and convert the
 * constants instead.
 */
#include "field/TargetLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "field/Bursts.h"
#include "shell/Design.h"

using namespace engine;

namespace targets {
namespace {

constexpr Rect balloonCell{64, 0, 64, 64};

constexpr float columnHeights[] = {50, 130, 210};
constexpr float columnMargin = 130;
constexpr float columnCeiling = 300;
constexpr float skyStart = 240;

constexpr float waveStart = 300;
constexpr float waveSpacing = 150;
constexpr int waveDegreesPerTarget = 20;
/// Both 0 and 360 degrees get a target.
constexpr int wavePeriod = 360 / waveDegreesPerTarget + 1;

constexpr float topRowSpacing = 500;
constexpr int topRowSpread = 1000;

}  // namespace

Target star(Point at) {
  return {.kind = TargetKind::star, .cell = starCell, .at = design::point(at)};
}

Target balloon(Point at) {
  return {.kind = TargetKind::balloon,
          .cell = balloonCell,
          .at = design::point(at),
          .color = balloonColors[randomBelow(balloonColors.size())]};
}

std::vector<Target> columnStars(std::span<const float> columns) {
  std::vector<Target> stars;
  for (const float x : columns) {
    for (const float y : columnHeights) stars.push_back(star({x, y}));
  }
  return stars;
}

float waveX(int index) { return waveStart + waveSpacing * index; }

float waveSwing(int index) {
  // The index wraps after 19 targets: 0 gives 0 degrees, 18 gives 360 and 19 gives 0 again. Two
  // neighbours thus hang at the wave's middle height where one period meets the next.
  return std::sin(index % wavePeriod * waveDegreesPerTarget * std::numbers::pi / 180);
}

Point topRowPlace(int index, float base) {
  // The first place is at x 500, the fortieth at 20000.
  return {topRowSpacing * (index + 1), base + randomBelow(topRowSpread)};
}

std::vector<Target> overTown(bool night) {
  const auto inTheSky = night ? star : balloon;
  std::vector<Target> all = columnStars(townColumns);
  for (int index = 0; index < waveCount; ++index) {
    all.push_back(inTheSky({waveX(index), waveHeight + waveAmplitude * waveSwing(index)}));
  }
  for (int index = 0; index < topRowCount; ++index) {
    all.emplace_back(inTheSky(topRowPlace(index))).kind = TargetKind::balloon;
  }
  return all;
}

// The town's wave peaks at 1000 + 300 = 1300, well under this limit of 2000, so there only the top
// row counts as high.
bool isHigh(const Target& target) { return target.at.y >= design::y(topRowHeight); }

bool inTargetZone(Point ball, std::span<const float> columns, float skyFloor) {
  if (ball.x > design::x(skyStart) && ball.y > skyFloor) return true;
  // A column at 5825 attracts balls between 5695 and 5955 that fly lower than 300, which covers
  // its highest star at 210.
  return ball.y < design::y(columnCeiling) && std::ranges::any_of(columns, [&](float column) {
           return std::abs(ball.x - design::x(column)) < design::x(columnMargin);
         });
}

bool nearTownTargets(Point ball) { return inTargetZone(ball, townColumns, design::y(skyHeight)); }

}  // namespace targets
