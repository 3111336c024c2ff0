#include "field/BatBuild.h"

#include "field/PitchCatalog.h"
#include "field/Units.h"

namespace {

constexpr float firstRadius = 0.45f;
constexpr float radiusPerLevel = 0.0125f;
constexpr float powerPerLevel = 0.025f;

// Pitches that are met on a bend need more power to go as far.
constexpr float risingBoost = 1.3f;
constexpr float sBallBoost = 1.4f;
constexpr float reverseSBallBoost = 1.2f;

constexpr float gapToBall = 1.6f;
constexpr float bandMargin = 5.6f;
constexpr float restingFingerSpeed = 0.1f;

// Pitches between the slow limit and the reference speed need no correction.
constexpr double referenceBallSpeed = 10;
constexpr double referenceFastballSpeed = 12;
constexpr double slowBallSpeed = 8.5;

// Level by level and not by multiplication: the rounding of the sum is part of every flight.
float grownByLevel(float value, float gain, int level) {
  for (int reached = 1; reached < level; ++reached) value += gain;
  return value;
}

float correctedForBallSpeed(float power, double ballSpeed, PitchFamily family) {
  if (ballSpeed > referenceBallSpeed) {
    const double reference =
        family == PitchFamily::fastball ? referenceFastballSpeed : referenceBallSpeed;
    return static_cast<float>(power / (ballSpeed / reference));
  }
  if (ballSpeed > 0 && ballSpeed < slowBallSpeed && family != PitchFamily::reverseSBall) {
    return static_cast<float>(power * (referenceBallSpeed / ballSpeed));
  }
  return power;
}

}  // namespace

BatBuild BatBuild::forLevels(int contactLevel, int powerLevel) {
  const float radius = grownByLevel(firstRadius, radiusPerLevel, contactLevel);
  return {
      .battRadius = radius,
      .powerFactor = grownByLevel(1, powerPerLevel, powerLevel),
      .battReach = radius * unitsPerMetre + ballRadius * unitsPerMetre + gapToBall,
      .swingBand = radius * unitsPerMetre + bandMargin,
  };
}

float fullSwingCurve(float fingerSpeed) { return 4 - 2 / (fingerSpeed + 0.5f); }

float swingPowerOf(float fingerSpeed, int pitchType, float ballSpeed, float powerFactor,
                   PowerCurve curve) {
  const PitchFamily family = pitchFamily(pitchType);
  float power = curve(fingerSpeed > 0 ? fingerSpeed / unitsPerMetre : restingFingerSpeed);
  if (family == PitchFamily::rising) power *= risingBoost;
  power = correctedForBallSpeed(power, ballSpeed, family);
  if (family == PitchFamily::sBall) power *= sBallBoost;
  if (family == PitchFamily::reverseSBall) power *= reverseSBallBoost;
  return power * powerFactor;
}
