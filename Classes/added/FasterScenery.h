#pragma once

#include "added/ModeFeature.h"

/// FASTER's mountain road: guard rails, posts and signs, and two blinking signal lamps. Every call
/// for a pitch sends a rabbit running along it, often with a bear and a bird.
class FasterScenery final : public ModeFeature {
 public:
  explicit FasterScenery(const Ballpark& park);

  void pitchRequested() override { bearAni(); }

 private:
  void bearAni();

  engine::Node& layer_;
};
