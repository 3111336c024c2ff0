#pragma once

#include "hud/NearTiles.h"

/// The near background: the town's skyline by night in MOON-STAR, and hills in MOON-STAR2.
class BackGroundMoon1 : public NearTiles {
 public:
  BackGroundMoon1();
};
