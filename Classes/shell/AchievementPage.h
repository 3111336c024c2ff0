#pragma once

#include "engine/scene/Node.h"
#include "shell/Achievements.h"

/// One page of the achievements screen: a group's heading, its tiers with their check boxes, and
/// its counters as they stand when the page is made.
class AchievementPage : public engine::Node {
 public:
  static constexpr int count = 10;

  explicit AchievementPage(AchievementGroup group);
};
