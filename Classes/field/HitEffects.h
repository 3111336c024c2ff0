#pragma once

#include <optional>

#include "engine/scene/Handle.h"
#include "field/SwingTracker.h"
#include "shell/Slot.h"

class Bat;
class PitchedBall;

/// The sound, the sparks and the flash of the moment when the ball meets the bat, and the trail
/// of fire behind a gold ball.
class HitEffects {
 public:
  struct Settings {
    std::optional<Slot> sparks = Slot{105, 105};
    Slot flash{3, 84};
  };

  HitEffects(engine::Node& layer, const Settings& settings);

  void play(PitchedBall& ball, const Bat& bat, SwingZone swingZone);
  void clear();

 private:
  void addSparks(engine::Point at);
  void addFlash(PitchedBall& ball, float hitAngle);
  void RemoveBattImage(PitchedBall& ball, engine::Point hitPoint, float hitAngle);

  engine::Node& layer_;
  Settings settings_;
  engine::Handle<> sparks_;
  engine::Handle<> battImage_;
};
