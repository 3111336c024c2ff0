#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "moon/MoonChain.h"
#include "moon/MoonLayout.h"

class Minimap;
class PitchedBall;
class PlayWorld;

/// The moons in the play layer. Each gets a body when a batted ball comes near. A hit changes the
/// moon's face, scores by the flight's chain and makes the ball grow.
class Moons {
 public:
  Moons(engine::Node& layer, PlayWorld& world, PitchedBall& ball, Minimap& minimap,
        MoonLayout layout);

  /// Hangs the moons for a new game, in place of the last game's.
  void creatMoon();
  engine::Point firstMoon() const { return layout_.places.front().at; }

  /// Gives a body to every moon that the ball has reached. The field reset sweeps them away.
  void approach();
  /// The ball touches a moon's body in this step.
  void touch(int moon);
  /// Makes the moons as a flight finds them.
  void reset();

  /// How far from the ball's centre stars and gold are collected, in layer units.
  float pickupRadius() const { return pickupRadius_; }

 private:
  static constexpr float firstPickupRadius = 100;

  struct Moon {
    engine::Sprite* sprite;
    bool bodyMade = false;
  };

  std::string_view faceOf(int moon) const;
  void addInMarker(engine::Point at);
  void addBody(int moon);
  void score(int moon, int points);
  void celebrate(std::string_view label);

  engine::Node& layer_;
  PlayWorld& world_;
  PitchedBall& ball_;
  Minimap& minimap_;
  MoonLayout layout_;
  MoonChain chain_;
  std::vector<Moon> moons_;
  engine::Handle<> inMarker_;
  /// Both faces stay loaded, so that the first hit does not stall.
  engine::TextureRef litFace_, darkFace_;
  float pickupRadius_ = firstPickupRadius;
};
