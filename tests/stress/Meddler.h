#pragma once

#include <functional>
#include <string_view>

#include "stress/Pilot.h"
#include "support/PlayTest.h"

/// Does what no sensible player or host would, whenever it is let loose: stray touches with two
/// fingers, any button, the back key, the background, and host callbacks out of turn.
class Meddler {
 public:
  /// `tell` hears what it is about to do.
  Meddler(PlayTest& game, Pilot& pilot, Dice& dice, std::function<void(std::string_view)> tell)
      : game_(game), pilot_(pilot), dice_(dice), tell_(std::move(tell)) {}

  /// A run of pranks, some of them within one frame. It ends in the foreground with no finger down.
  void meddle();

 private:
  void prank();
  engine::Point somewhere();

  void tap();
  void tapPlayControl();
  void swipe();
  void moveAFinger();
  void pressAnything();
  void pause();
  void retry();
  void back();
  void background();
  void type();
  void dismiss();
  void callFromHost();
  void invite();

  PlayTest& game_;
  Pilot& pilot_;
  Dice& dice_;
  std::function<void(std::string_view)> tell_;
};
