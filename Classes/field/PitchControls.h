#pragma once

#include <optional>

#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "field/FlightState.h"
#include "field/Pitcher.h"
#include "shell/Slot.h"

/// The pitch button and the lamp. A press hides the button; half a second later the lamp turns
/// red, and after another half the pitcher throws.
class PitchControls {
 public:
  struct Settings {
    Slot button{15, 15};
    std::optional<Slot> lamp = Slot{16, 21};
    bool hitHidesLamp = true;
  };

  PitchControls(engine::Node& layer, FlightState& flight, Pitcher& pitcher,
                const Settings& settings);

  /// Calls for a pitch if the touch is on the button and no pitch is under way.
  void touch(engine::Point at);

  /// Whether a pitch has been called and is not out. The end of an "OUT!" that comes now belongs to
  /// an earlier pitch, and must neither free the button nor clear the field.
  bool pitchIsLive() const { return flight_.ballStartFlag && !pitchIsOut_; }

  /// Calls off a pitch that was asked for and is not yet thrown. Returns whether there was one.
  bool cancelPitch();
  /// Calls off the pitch, hides the button and takes the lamp off the field.
  void putAway();
  /// Shows the button again, with a new green lamp.
  void bringBack();

  engine::Node& button() { return pitchButtonSprite_; }
  void showButton() { pitchButtonSprite_.setVisible(true); }
  void hideButton() { pitchButtonSprite_.setVisible(false); }
  void turnGold();

  void ballWasHit();
  /// Green and in view again.
  void resetLamp();

 private:
  void addLamp();
  void redRamp();
  void throwBall();

  engine::Node& layer_;
  FlightState& flight_;
  Pitcher& pitcher_;
  Settings settings_;
  engine::Sprite& pitchButtonSprite_;
  engine::Handle<engine::Sprite> pitchLamp_;
  engine::Task countdown_;
  bool pitchIsOut_ = false;
  engine::Subscription out_;
};
