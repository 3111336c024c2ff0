#pragma once

#include "added/AddedState.h"
#include "hud/FarScenery.h"

/// The far background of the added modes: the sea, under a sky that keeps its mode's time of day.
class newGameBackGround2 final : public FarScenery {
 public:
  newGameBackGround2(const Sky& sky, bool rainbow)
      : FarScenery({.sky = sky,
                    .rainbow = rainbow,
                    .motion = {.scrollerStopFlag = &scrollerStopFlagNew}}) {}
};
