#pragma once

#include "added/AddedState.h"
#include "field/PitchSequence.h"
#include "hud/CounterCopies.h"
#include "hud/GameNotices.h"
#include "shell/Progress.h"
#include "support/LeagueTest.h"

/// For playing BUNT, TOTAL, FASTER, GIANT and CUTTER, from the menu onwards.
class AddedTest : public LeagueTest {
 protected:
  void enter(int modeNumber, int powerLevel = 1);

  /// Enters a mode whose script holds nothing but this pitch code.
  void enterScripted(int modeNumber, int code);

  /// Bats one pitch, and returns as soon as it has scored or is out.
  void bat(Stroke stroke = {});

  /// Bats the opening pitch of a new game.
  void batAnew(Stroke stroke);

  void strikeOut();

  /// Strikes out, and waits for the result screen's buttons.
  void finishGame();

  int outsLeft();

  /// Takes the piece in mid-flight. It is brought to the ball, so that any stroke will do.
  void batThroughGoldPiece(Stroke stroke = {});

  static constexpr Stroke intoTheCentreZone{20, 50};
  static constexpr engine::Point eye{160, 145};

 private:
  PitchSet set_{};
  const BallCycleInfo cycle_{{&set_, 1}};
};
