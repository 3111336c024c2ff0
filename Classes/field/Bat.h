#pragma once

#include "field/BatBuild.h"
#include "field/PlayWorld.h"
#include "field/SwingTracker.h"

class PitchedBall;

/// The bat is an invisible, bouncy circle that stands in the ball's way for a moment. The physics
/// does the hitting; the swing decides only where the circle is and how bouncy.
class Bat {
 public:
  struct Settings {
    Slot marker{4, 5};
    PowerCurve powerCurve = fullSwingCurve;
    bool usesPowerLevel = true;
  };

  Bat(engine::Node& layer, PlayWorld& world, const Settings& settings);

  /// Builds the bat for the player's contact and power levels, as a game starts.
  void fitToLevels();
  /// Levels gained during a game add size and strength, but leave the aiming as it was.
  void growToLevels();
  void usePowerLevel(bool used) { settings_.usesPowerLevel = used; }
  const BatBuild& build() const { return build_; }

  void creatBatt(const Swing& swing, const PitchedBall& ball);
  void removeBatt();

  /// The bounciness of the latest bat, and where it stood, in design units.
  float swingPower() const { return swingPower_; }
  engine::Point battPoint() const { return battPoint_; }

 private:
  engine::Node& layer_;
  PlayWorld& world_;
  Settings settings_;
  BatBuild build_{};
  b2Body* battBody_ = nullptr;
  engine::Task removal_;
  float swingPower_ = 0;
  engine::Point battPoint_;
};
