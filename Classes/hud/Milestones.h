#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class Fireworks;

/// Answers an achievement tier that is reached during a game with fireworks, a line of
/// congratulation that rises from the bottom edge, and the tier's reward.
class Milestones : public engine::Node {
 public:
  /// Listens to `milestoneNotice`, which carries a tier's key.
  Milestones(std::string_view milestoneNotice, Fireworks& fireworks);

  /// The level-up choices that this game's milestones have earned for its result screen.
  int bonusLevelUps() const { return bonusLevelUps_; }

  /// For a new game.
  void reset() { bonusLevelUps_ = 0; }

 private:
  void achievement(std::string_view key);

  Fireworks& fireworks_;
  int bonusLevelUps_ = 0;
};
