#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "hud/BarPictures.h"
#include "match/MatchResult.h"

/// The race itself: this player's bar grows from the left and the opponent's from the right, and
/// the first to reach the middle wins. Each side judges by its own two bars.
class RaceBars : public engine::Node {
 public:
  /// Who has most of the race behind them.
  struct Standing {
    bool iAmClose;
    bool opponentIsClose;
  };

  /// How far a hit of that many points moves a bar, in design units.
  static int barStepFor(int points);

  RaceBars();

  void reset();
  void advanceMine(int barStep);
  void advanceOpponent(int barStep);

  Standing standing() const;
  /// The result, once a bar has reached the middle. A bar that overshot is cut back.
  std::optional<MatchResult> judge();

 private:
  /// The bars' horizontal scales. The opponent's points left, so it is counted below zero.
  float myLength() const { return myBar_.slice().scale().x; }
  float opponentLength() const { return -opponentBar_.slice().scale().x; }

  BarPictures myBar_;
  BarPictures opponentBar_;
};
