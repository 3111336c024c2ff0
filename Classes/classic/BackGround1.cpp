/*
 * Tints the skyline's tiles by the time of day, checking for a new stage whenever the layer moves.
 */
#include "classic/BackGround1.h"

namespace {

/// By stage of the day.
constexpr engine::Color tileTints[] = {NearTiles::dayTint, {255, 96, 0}, NearTiles::nightTint};

}  // namespace

BackGround1::BackGround1()
    : NearTiles({.kinds = skyline(),
                 .tint = dayTint,
                 .motion = {.scrollerStopFlag = &scrollerStopFlag}}) {}

void BackGround1::changePosition(float dx, float dscale) {
  if (tintStage_.advance()) setTint(tileTints[tintStage_.stage()]);
  NearTiles::changePosition(dx, dscale);
}

void BackGround1::removeBackGround2() {
  removeBackGround();
  tintStage_ = {};
  // Needed here, because changePosition sets a tint only when the stage advances.
  setTint(dayTint);
}
