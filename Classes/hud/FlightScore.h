#pragma once

#include "hud/HitResultCode.h"

// What a flight is worth, and how far it went. Distances are in design units along the field.

/// A landing beyond this distance is out of the park.
inline constexpr float parkLength = 4000;

/// Whether the ball came down on the field or in the stands, and not in a bunt zone.
constexpr bool isFieldHit(HitResultCode code) {
  return code >= HitResultCode::landed && code <= HitResultCode::niceHomeRun;
}

constexpr bool isBuntHit(HitResultCode code) {
  return code >= HitResultCode::buntOuterZone && code <= HitResultCode::buntCentreZone;
}

int feetOf(float distance);

/// The points of a field hit or a bunt hit. A field hit is multiplied by `goldBallFlag`, unless
/// that is 0, and uses it up. The `bonus` from targets and cars is never multiplied.
int scoreFlight(HitResultCode code, float distance, int& goldBallFlag, int bonus);
