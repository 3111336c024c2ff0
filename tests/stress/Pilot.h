#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stress/Dice.h"
#include "support/Batter.h"

/// Finds its way from wherever the game is, by touches alone. It glances at the screen a few times
/// a second and presses one of the buttons that could lead on. Where three minutes of that lead
/// nowhere, the game is in a dead end and the test fails.
class Pilot {
 public:
  using Captions = std::vector<std::string_view>;

  Pilot(HarnessTest& game, Batter& batter, Dice& dice)
      : game_(game), batter_(batter), dice_(dice) {}

  /// Closes whatever interrupts the play and calls the next pitch. It takes no way out of a running
  /// game, so the last pitch must end by itself. False if it comes to the menu instead.
  bool callNextPitch();

  /// Leaves whatever is running, and closes all that covers the menu.
  void returnToMenu();

  /// Presses one of these captions or pictures, if any is on screen.
  bool press(const Captions& wanted);
  /// Presses any button at all.
  void pressAnything();

  bool inMenu() const;

  /// What it may press on a result screen.
  Captions levelChoices{"Power Up", "Contact Up", "Eye Up"};
  Captions afterGame{"RETRY", "YES", "MAIN MENU"};

  /// Called after each stretch of frames.
  std::function<void()> onGlance = [] {};

 private:
  void wait();
  /// Repeats `glance` until it returns true.
  void steer(std::string_view goal, const std::function<bool()>& glance);

  HarnessTest& game_;
  Batter& batter_;
  Dice& dice_;
};
