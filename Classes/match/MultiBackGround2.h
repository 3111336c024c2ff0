#pragma once

#include "hud/FarScenery.h"

/// The far background of an online match: the sea under a rainbow, always by day.
class MultiBackGround2 final : public FarScenery {
 public:
  MultiBackGround2();
};
