/*
 * Lays out the balloons, bats and stars of the added modes and decides when a ball wins one and
 * for how many points. A TargetPlan carries a layout function and a few numbers; layOut, gate,
 * reaches and points work from these and do not ask for the mode. Layouts are written in design
 * units, while balls and targets are compared in layer units, so each test has to convert or use a
 * distance meant for layer units.
 */
#include "added/AddedTargets.h"

#include "engine/core/Random.h"
#include "field/Reach.h"

using namespace engine;
using namespace targets;

namespace {

constexpr int usualPoints = 50;
constexpr float starDistance = 100;

constexpr int buntBalloonCount = 10;
constexpr Point buntWaveStart{240, 160};
constexpr float buntWaveSpacing = 72;
constexpr float buntAmplitudes[] = {120, 160, 200, 240, 280, 320};
constexpr float buntBalloonScale = 2;

constexpr float fasterRowHeights[] = {1000, 1500};

// These follow giantPositions in AddedCourses.cpp: each column stands 35 to 50 units left of the
// edge of a building there, such as 8534 beside 8584. Moving a building means moving its column.
constexpr float giantColumns[] = {5825, 8534, 8905, 10822, 8178, 9240, 9940, 18178};
constexpr float giantBalloonScale = 8;

// Each column is 50 units left of a building's edge in cutterPositions, such as 20300 beside
// 20350.
constexpr float cutterColumns[] = {20300, 20800, 21150, 10822, 19578, 19228, 15594, 18178};
constexpr Rect batCell{192, 0, 83, 115};
constexpr float batScale = 7;
constexpr float batRowHeight = 1000;
constexpr int batPoints = 100;
/// Where a bat is cut, in design units from the ball: mostly ahead of it.
constexpr Rect batReach{-40, -190, 200, 380};

std::vector<Target> buntWave() {
  // Drawn once for the whole wave, so the ten balloons lie on one curve. They run from x = 240 to
  // 240 + 9 * 72 = 888.
  const float amplitude = buntAmplitudes[randomBelow(std::size(buntAmplitudes))];
  std::vector<Target> wave;
  for (int index = 0; index < buntBalloonCount; ++index) {
    const Point offset{buntWaveSpacing * index, amplitude * waveSwing(index)};
    wave.emplace_back(balloon(buntWaveStart + offset)).scale = buntBalloonScale;
  }
  return wave;
}

/// Two rows over the whole town, and the top row. The second row counts on from the first.
std::vector<Target> balloonRows(float (*heightOf)(int row, int count)) {
  std::vector<Target> all;
  for (int count = 0; count < 2 * waveCount; ++count) {
    // The count gives both row and column: at count = waveCount the row becomes 1 and the column
    // starts again at 0.
    all.push_back(balloon({waveX(count % waveCount), heightOf(count / waveCount, count)}));
  }
  for (int index = 0; index < topRowCount; ++index) all.push_back(balloon(topRowPlace(index)));
  return all;
}

std::vector<Target> crossingWaves() {
  return balloonRows([](int row, int count) {
    // The swing takes the running count and not the column, and the second row has its sign
    // turned, which makes the waves cross.
    return waveHeight + (row == 0 ? waveAmplitude : -waveAmplitude) * waveSwing(count);
  });
}

std::vector<Target> levelRows() {
  return balloonRows([](int row, int) { return fasterRowHeights[row]; });
}

std::vector<Target> giantBalloons() {
  std::vector<Target> row;
  for (int index = 0; index < topRowCount; ++index) {
    row.emplace_back(balloon(topRowPlace(index))).scale = giantBalloonScale;
  }
  return row;
}

std::vector<Target> batRow() {
  std::vector<Target> row;
  for (int index = 0; index < topRowCount; ++index) {
    // A bat is put together by hand, without balloon(), so its place has to be converted to layer
    // units here.
    row.push_back({.kind = TargetKind::bat,
                   .cell = batCell,
                   .at = design::point(topRowPlace(index, batRowHeight)),
                   .scale = batScale});
  }
  return row;
}

}  // namespace

std::vector<Target> TargetPlan::layOut() const {
  // Stars come first, then the sky. layOutSky is called unchecked, so a plan has to name one.
  std::vector<Target> all = columnStars(starColumnX);
  for (const Target& target : layOutSky()) all.push_back(target);
  return all;
}

bool TargetPlan::gate(Point ball) const {
  return starColumnX.empty() || inTargetZone(ball, starColumnX, skyHeight);
}

// A bat is tested in a lopsided box, after the gap is turned back into design units: 150 ahead of
// the ball is within reach, 50 behind it is not. Balloons and stars use the plan's box and a
// straight distance, which only balloons can have widened.
bool TargetPlan::reaches(Point ball, const Target& target) const {
  if (target.kind == TargetKind::bat) {
    const Point gap = target.at - ball;
    return batReach.contains({gap.x / design::xFactor(), gap.y / design::yFactor()});
  }
  const float distance = target.kind == TargetKind::balloon ? balloonDistance : starDistance;
  return Reach{reachBox, distance}.covers(ball, target.at);
}

int TargetPlan::points(const Target& target) const {
  if (target.kind == TargetKind::bat) return batPoints;
  // With the defaults a high target gives 75 and others 50; giant raises the high ones to 300.
  return isHigh(target) ? highBalloonPoints : usualPoints;
}

TargetPlan buntTargets() { return {.layOutSky = buntWave}; }

TargetPlan totalTargets() { return {.layOutSky = crossingWaves, .starColumnX = townColumns}; }

TargetPlan fasterTargets() { return {.layOutSky = levelRows, .starColumnX = townColumns}; }

TargetPlan giantTargets() {
  return {.layOutSky = giantBalloons,
          .starColumnX = giantColumns,
          .reachBox = 100,
          .balloonDistance = 200,
          .highBalloonPoints = 300};
}

TargetPlan cutterTargets() { return {.layOutSky = batRow, .starColumnX = cutterColumns}; }
