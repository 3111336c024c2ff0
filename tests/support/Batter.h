#pragma once

#include <optional>

#include "engine/scene/Handle.h"
#include "support/HarnessTest.h"

/// How a scripted swing goes.
struct Stroke {
  float degrees = 35;  ///< Above the horizontal.
  float length = 200;  ///< Covered in one frame. Up to 220, longer is harder.
};

/// A scripted player for any mode. It has only what a person has: it watches the pitch button and
/// the ball on the screen, and uses one finger.
class Batter {
 public:
  explicit Batter(HarnessTest& game) : game_(game) {}

  /// Presses the pitch button as soon as it responds, and waits for the ball's first step.
  void pitch();
  /// Presses the pitch button if it shows and the field is clear. True if it has responded.
  bool callPitch();

  /// Waits for the pitched ball and strikes it squarely. Returns just after the hit.
  void swing(Stroke stroke = {});
  /// Swipes far from the pitched ball and lifts the finger.
  void swingAndMiss();

  // A whole pitch each, up to the return of the pitch button. They return `waitForNextPitch`.

  bool hit(Stroke stroke = {});
  bool miss();
  bool leave();

  /// Waits until the field is clear and the pitch button is back, closing the count of the gold-bat
  /// pieces if it comes up. False if the game stops taking touches instead, because it is over.
  bool waitForNextPitch();

  void pressPitchButton();
  /// Where the ball is in the play layer, if there is one.
  std::optional<engine::Point> ball();

 private:
  void closePanels();
  engine::Node* pitchButton();

  HarnessTest& game_;
  engine::Handle<> pitchButton_;
  engine::Handle<> ballBatch_;
};
