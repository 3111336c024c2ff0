#pragma once

#include "field/FlightState.h"

class LandingStrip;
class PitchedBall;

/// The cage's floor reaches this far, in design units. A batted ball has to clear it.
inline constexpr float cageLength = 245;

/// Decides how a practice pitch ends. A ball that leaves the screen is a hit, and whatever stays in
/// the cage is an out. It also sees to a ball that is still flying when its practice has ended.
///
/// Some outs ask for the field reset at once. After the others the ball plays on until the HUD has
/// shown its "OUT!".
class PracticeJudge {
 public:
  PracticeJudge(FlightState& flight, const PitchedBall& ball, LandingStrip& strip);

  /// Looks at the ball after a step, and lays the ground when it comes down. True for a hit.
  bool watch();

  /// False if the ball has landed before, and the contact means nothing.
  bool touchGround();
  void touchCage();

  /// A pitch is out only once.
  void callOut();

  void reset() { landedFlag_ = outGiven_ = false; }

 private:
  void callOutAndReset();
  void judgeLanding();
  bool isInCage() const;
  bool isOffScreen() const;

  FlightState& flight_;
  const PitchedBall& ball_;
  LandingStrip& strip_;
  bool landedFlag_ = false;
  bool outGiven_ = false;
};
