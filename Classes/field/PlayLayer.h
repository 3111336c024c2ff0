#pragma once

#include <optional>

#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"
#include "field/Bat.h"
#include "field/FlightCloser.h"
#include "field/FlightState.h"
#include "field/FollowCamera.h"
#include "field/GroundPager.h"
#include "field/HitEffects.h"
#include "field/LandingStrip.h"
#include "field/PitchControls.h"
#include "field/PitchedBall.h"
#include "field/PlayWorld.h"
#include "field/SpeedControl.h"
#include "field/SwingTracker.h"

/// The common ground of the play layers whose camera follows the ball. It holds the components
/// that pitch, swing and fly, passes the touches on to them and steps the world once a frame.
/// A mode derives from it and says, in `afterStep`, in which order things happen.
class PlayLayer : public engine::Layer, private Pitcher {
 public:
  /// The defaults are what most modes use.
  struct Settings {
    PitchedBall::Settings ball;
    Bat::Settings bat;
    LandingStrip::Settings strip;
    PitchControls::Settings controls;
    HitEffects::Settings hit;
    GroundPager::Settings ground;
    float cameraHeight = 280;
    Slot swingLimitLine{9, 12};
    Slot trail{22, 22};
    bool trailAlwaysDoubled = false;
    std::optional<int> speedControlZ = 16;  ///< Without the control, a hit leaves time alone.
  };

  void touchBegan(const engine::Touch& touch) final;
  void touchMoved(const engine::Touch& touch) final;
  void touchEnded(const engine::Touch& touch) final;

 protected:
  /// Each family of modes keeps its own `prevSwingSpeed` for as long as the program runs.
  PlayLayer(const Settings& settings, float& prevSwingSpeed);

  void update(float seconds) final;

  // What a mode decides, besides the pitcher's questions.

  /// The flight processing, right after each step of the world.
  virtual void afterStep() = 0;
  /// A lock of the mode's own, apart from the switch with which the HUD turns touches on and off.
  virtual bool touchesLocked() const { return false; }

  // What a mode may extend.

  /// Sets the values with which a game starts: random numbers, counters, bat, nothing under way.
  virtual void resetGame();
  /// Clears the field of the last flight, and brings the camera and the backgrounds home.
  virtual void resetField();
  virtual void touchControls(engine::Point at) { controls_.touch(at); }
  /// Shows the pitch button and lets it be pressed again.
  virtual void pitchVisible();
  /// Puts away whatever showed the result of a flight.
  virtual void tidyUp() {}
  /// Grants the gold-bat effect.
  virtual void goldOkComplete();

  // The stages that a mode calls.

  /// Follows the finger for one step and makes a bat if it asks for one. True if it has missed.
  bool trackSwing(SwingTracker::Conditions conditions = {});
  /// The ball touches the bat. True the first time in a flight, which is the hit.
  bool hitBall();
  /// Moves the camera after the ball and lays the ground ahead of it.
  void followBall();

  FlightState flight_;
  PlayWorld world_;
  GroundPager ground_;
  PitchedBall ball_;
  Bat bat_;
  SwingTracker swings_;
  LandingStrip strip_;
  PitchControls controls_;
  FlightCloser closer_;

 private:
  void goPause();
  void renewTrail();

  HitEffects hitEffects_;
  FollowCamera camera_;
  std::optional<SpeedControl> speedControl_;
  Slot trailSlot_;
  float trailScale_;
  engine::Handle<> trail_;
};
