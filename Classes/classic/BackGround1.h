#pragma once

#include "classic/TimeOfDay.h"
#include "hud/NearTiles.h"

/// The near background of MINOR and MAJOR: the town's skyline, tinted by the time of day.
class BackGround1 : public NearTiles {
 public:
  BackGround1();

  void changePosition(float dx, float dscale) override;

  /// Clears the layer for a new game, which starts by day.
  void removeBackGround2();

 private:
  TimeOfDay tintStage_;
};
