#pragma once

#include <optional>

#include "added/Birds.h"
#include "added/ModeFeature.h"

/// BUNT's fairground by night: a tent, trees under strings of blinking bulbs, the board of the five
/// zones and the animals beyond it. Farther out, every flight passes new trees.
class BuntScenery final : public ModeFeature {
 public:
  explicit BuntScenery(const Ballpark& park);

 private:
  std::optional<StandingBirds> birds_;
};
