#pragma once

#include "hud/NearTiles.h"

/// The near background of an online match: the town's skyline, in the blue of the night although
/// the sky is that of the day.
class MultiBackGround1 final : public NearTiles {
 public:
  MultiBackGround1();
};
