#pragma once

/// How a batted ball's flight ended. "downball" carries it as an integer.
enum class HitResultCode {
  landed = 1,
  homeRun,
  niceHomeRun,
  buntOuterZone,
  buntMiddleZone,
  buntCentreZone,
};
