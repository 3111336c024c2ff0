#pragma once

#include "classic/ClassicState.h"
#include "hud/Sky.h"

/// How late a layer of the classic game looks. The day wears on as the steps advance, and each
/// layer catches up when it next looks.
class TimeOfDay {
 public:
  enum Stage { day, evening, night };

  Stage stage() const { return stage_; }

  const Sky& sky() const {
    return stage_ == day ? daySky : stage_ == evening ? eveningSky : nightSky;
  }

  /// Moves on if the game is at the very step of the next stage, and tells whether it did. The
  /// night also waits for the targets to have changed.
  bool advance() {
    const Stage before = stage_;
    if (stage_ == day && levelStep == eveningStep) stage_ = evening;
    if (stage_ == evening && levelStep == nightStep && starChangeTag) stage_ = night;
    return stage_ != before;
  }

 private:
  Stage stage_ = day;
};
