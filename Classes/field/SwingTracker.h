#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "field/BatBuild.h"
#include "field/FlightState.h"

/// The seven bands around the swing line. Where the ball lies among them bends the direction
/// in which it leaves the bat, and chooses the sound of the hit.
enum class SwingZone { centre, above, wellAbove, farAbove, below, wellBelow, farBelow };

/// Where a bat is to be made, and how fast the finger was, in design units a step.
struct Swing {
  engine::Point point;
  float speed;
};

/// Turns the finger's movement into at most one bat for each pitch.
///
/// There is no gesture recognition. In every step the finger's last movement is a line; if the
/// ball lies near that line, or under the finger, a bat goes just behind it. Lifting the finger
/// gives the last line one more chance, and after that the swing has missed.
class SwingTracker {
 public:
  struct Conditions {
    bool canMiss = true;          ///< False once this pitch is out for another reason.
    float risingSlopeFactor = 1;  ///< Flattens upward swings.
  };

  struct Outcome {
    std::optional<Swing> swing;
    bool missed = false;
  };

  /// The speed of the previous step belongs to the caller, because it outlasts a game.
  SwingTracker(FlightState& flight, const BatBuild& bat, float& prevSwingSpeed);

  /// The finger came down or moved.
  void fingerAt(engine::Point point);
  void fingerLifted(engine::Point point, bool ballInPlay);

  /// One step with the ball at the given place.
  Outcome track(engine::Point ball, Conditions conditions);

  SwingZone swingZone() const { return swingZone_; }

  /// Forgets the last pitch. The finger stays as it is.
  void reset();

 private:
  struct Line;

  void touchBall(engine::Point ball);
  bool noticeMiss();
  void swingUpward(Line& line, engine::Point ball, float slopeFactor);
  void swingDownward(Line& line, engine::Point ball);
  bool passesBall(engine::Point ball) const;
  bool fingerIsNew() const;
  float releaseSpeed() const;
  engine::Point aim(Line& line, engine::Point ball, float reach, float slopeFactor = 1);
  void offer(engine::Point point, float speed);

  FlightState& flight_;
  const BatBuild& bat_;
  float& prevSwingSpeed_;

  engine::Point touchPoint_;
  engine::Point prevTouchPoint_;
  engine::Point releasePoint_;
  engine::Point lastSegmentStart_;
  engine::Point lastSegmentEnd_;
  bool speedBattFlag_ = false;  ///< The finger has left and its last line is still to be tried.
  bool outFlag_ = false;        ///< The finger left a pitch that had no bat yet.
  SwingZone swingZone_ = SwingZone::centre;
  std::optional<Swing> swing_;
};
