#pragma once

#include "hud/SkyStrip.h"

/// The far background of the training field: the day's sea and sky with two clouds. Like the field,
/// it never moves.
class BackGroundTr2 final : public SkyStrip {
 public:
  BackGroundTr2();
};
