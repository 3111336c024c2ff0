#pragma once

#include "added/ModeFeature.h"

/// TOTAL is played in the leagues' own park, behind its fence. Only here do nice home runs count
/// towards their achievement.
class HomePark final : public ModeFeature {
 public:
  explicit HomePark(const Ballpark& park);

  void countFinish(Finish finish) override;
};
