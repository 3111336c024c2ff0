#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/Figures.h"

/// One run of the game, from its launch. The game's state is process-wide, so each needs a process
/// of its own.
struct Scenario {
  std::string name;
  std::function<Readings()> play;
};

/// The scenario that ends with the first frame. Whoever starts its process times it.
inline const std::string launchScenario = "launch";

/// `brief` cuts them so short that they only show that they work.
std::vector<Scenario> scenarios(bool brief);
