#pragma once

#include <optional>

#include "field/FieldLayer.h"
#include "field/PitchSequence.h"

/// The play layer of an online match: the leagues' field with nothing but the batting. Both
/// players are thrown the pitches of one table, each in an order of their own, for as long as the
/// race lasts. Outs cost nothing but time.
class MultiGameView final : public FieldLayer {
 public:
  MultiGameView();

 private:
  void enteredStage() override { startGame(); }
  void afterStep() override;

  int nextPitchCode() override;
  void pitchVisible() override;
  void resetGame() override;

  /// Made for a race's first pitch, since the table is agreed only after the scene has started.
  std::optional<PitchSequence> sequence_;
};
