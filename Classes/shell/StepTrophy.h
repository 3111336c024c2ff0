#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SpriteBatch.h"

/// The cup that shows the best step of a league: bronze, silver or gold, with the step's number on
/// it, or a star for the last step.
class StepTrophy {
 public:
  /// Adds the batch that the cups of one button share.
  static engine::SpriteBatch& addBatch(engine::Node& button);

  /// The trophy stands at `x` in the batch's button and shows `bestStep`, a saved variable.
  StepTrophy(engine::SpriteBatch& cups, int cupTag, float x, const int& bestStep);

  /// Follows a change of the best step.
  void setTropy();

 private:
  void show();

  engine::SpriteBatch& cups_;
  int cupTag_;
  float x_;
  const int& bestStep_;
  int shownStep_ = 0;
  engine::Handle<> mark_;
};
