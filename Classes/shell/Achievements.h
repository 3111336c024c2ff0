#pragma once

#include <span>
#include <string_view>

// The catalogue of lifetime achievements, read by the in-game milestones, the achievements screen
// and the menu's list of the closest ones.

/// The groups, in the order of the achievements screen's pages.
enum class AchievementGroup {
  goldBat,
  balloon,
  star,
  car,
  niceHomerun,
  outOfParkHomerun,
  bunt,
  maxDistance,
  maxHigh,
  bat,
};

/// What a HUD gives when a tier is reached during a game.
enum class AchievementReward { bonusLevelUp, contactLevel, eyeLevel, goldBatEffect };

/// One lifetime target: a counter and the value that it has to reach.
struct AchievementTier {
  AchievementGroup group;
  int tier;            ///< The rank within the group, from 1.
  const int* counter;  ///< The saved counter; null for the gold bat, which counts pieces.
  int threshold;
  std::string_view key;  ///< What play posts on reaching the tier; empty for the gold bat.
  std::string_view screenLine;
  AchievementReward reward = AchievementReward::bonusLevelUp;

  int count() const;
  bool reached() const { return count() >= threshold; }
};

/// All 29 tiers. Those of a group stand together, lowest first.
std::span<const AchievementTier> achievementTiers();
std::span<const AchievementTier> achievementTiers(AchievementGroup group);

/// The tier with this milestone key, or null.
const AchievementTier* findAchievementTier(std::string_view key);

/// The tier that one more count reaches, or null. `savedCounter` only names the counter, as in
/// `nextCountReaches(AcarCounter, AcarCounterCopy)`: a game counts in a copy of it.
const AchievementTier* nextCountReaches(const int& savedCounter, int countSoFar);
