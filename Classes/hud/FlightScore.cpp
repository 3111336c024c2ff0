/*
 * Turns a flight's result code and distance into points, and a distance into feet.
 */
#include "hud/FlightScore.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float metresPerUnit = 0.033f;
constexpr float feetPerMetre = 3.28084f;

constexpr float homeRunFactor = 1.2f;
constexpr float niceHomeRunFactor = 1.5f;

constexpr int outerZonePoints = 200;
constexpr int middleZonePoints = 400;
constexpr int centreZonePoints = 1000;

/// A hundred points for every thousand units, times `factor`. Both products are cut to whole
/// points.
int distancePoints(float distance, float factor) {
  // At a distance of 4250 the base is 425, and a factor of 1.5 gives 637.5, cut to 637.
  const int base = static_cast<int>(distance / 1000 * 100);
  return static_cast<int>(static_cast<float>(base) * factor);
}

int plainPoints(HitResultCode code, float distance) {
  switch (code) {
    case HitResultCode::landed: return distancePoints(distance, 1);
    case HitResultCode::homeRun: return distancePoints(distance, homeRunFactor);
    case HitResultCode::niceHomeRun: return distancePoints(distance, niceHomeRunFactor);
    case HitResultCode::buntOuterZone: return outerZonePoints;
    case HitResultCode::buntMiddleZone: return middleZonePoints;
    case HitResultCode::buntCentreZone: return centreZonePoints;
  }
  return 0;
}

}  // namespace

// The cut comes last: 4000 units are about 433.07 feet and give 433.
int feetOf(float distance) { return static_cast<int>(distance * metresPerUnit * feetPerMetre); }

int scoreFlight(HitResultCode code, float distance, int& goldBallFlag, int bonus) {
  // The flag is read and cleared only for a field hit, so a bunt leaves it for a later flight. A
  // landing at 4250 with flag 2 and bonus 50 scores 2 * 425 + 50 = 900.
  const int multiplier = isFieldHit(code) ? std::max(std::exchange(goldBallFlag, 0), 1) : 1;
  return multiplier * plainPoints(code, distance) + bonus;
}
