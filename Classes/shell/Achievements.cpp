/*
 * Holds the fixed table of achievement tiers and finds entries by group, by key or by the count
 * about to be reached. Rows point at the saved counters instead of holding values, so count and
 * reached follow progress with no refresh. The rows of a group must stay adjacent, with rising
 * thresholds on a shared counter, because the group lookup returns one unbroken span and its users
 * take the first unreached tier as the current one.
 */
#include "shell/Achievements.h"

#include <algorithm>

#include "shell/Progress.h"

namespace {

using enum AchievementGroup;
using enum AchievementReward;

// clang-format off
constexpr AchievementTier tiers[] = {
    {balloon, 1, &AbloonCounter, 300, "BALLON1", "300 n: contact 1 level up", contactLevel},
    {balloon, 2, &AbloonCounter, 4500, "BALLON2", "4500 n: 1 level bonus"},
    {balloon, 3, &AbloonCounter, 30000, "BALLON3", "30000 n: 1 level bonus"},
    {star, 1, &AstarCounter, 2000, "STAR1", "2000 n:  eye 1 level up", eyeLevel},
    {star, 2, &AstarCounter, 15000, "STAR2", "15000 n: 1 level bonus"},
    {star, 3, &AstarCounter, 30000, "STAR3", "30000 n: 1 level bonus"},
    {car, 1, &AcarCounter, 500, "CAR1", "500 n: contact 1 level up", contactLevel},
    {car, 2, &AcarCounter, 3000, "CAR2", "3000 n: 1 level bonus"},
    {car, 3, &AcarCounter, 10000, "CAR3", "10000 n: 1 level bonus"},
    {niceHomerun, 1, &AniceHomerunCounter, 100, "NICEHOMERUN1", "100 n:  eye 1 level up", eyeLevel},
    {niceHomerun, 2, &AniceHomerunCounter, 750, "NICEHOMERUN2", "750 n: 1 level bonus"},
    {niceHomerun, 3, &AniceHomerunCounter, 2000, "NICEHOMERUN3", "2000 n: 1 level bonus"},
    {outOfParkHomerun, 1, &AlongHomerunCounter, 100, "LONGHOMERUN1", "100 n:contact 1 level up",
     contactLevel},
    {outOfParkHomerun, 2, &AlongHomerunCounter, 750, "LONGHOMERUN2", "750 n: 1 level bonus"},
    {outOfParkHomerun, 3, &AlongHomerunCounter, 2000, "LONGHOMERUN3", "2000 n: 1 level bonus"},
    {outOfParkHomerun, 4, &AlongHomerunCounter, 30000, "LONGHOMERUN4", "30000 n: 1 level bonus"},
    {bunt, 1, &AbuntCounter, 1000, "BUNT1", "1000 n:  1 level bonus"},
    {bunt, 2, &AbuntCounter, 2000, "BUNT2", "2000 n: 1 level bonus"},
    {bunt, 3, &AbuntCounter, 5000, "BUNT3", "5000 n: 1 level bonus"},
    {maxDistance, 1, &AmaxDistence1, 100, "DISTENCE1", "100 n(1000ft ~ 1499ft):1 level bonus"},
    {maxDistance, 2, &AmaxDistence2, 100, "DISTENCE2", "100 n(1500ft ~ 2000ft):1 level bonus"},
    {maxDistance, 3, &AmaxDistence3, 100, "DISTENCE3", "100 n(2000ft ~  ):1 level bonus"},
    {maxHigh, 1, &AmaxHigh1, 100, "HIGH1", "100 n(180ft ~ 360ft):1 level bonus"},
    {maxHigh, 2, &AmaxHigh2, 100, "HIGH2", "100 n(360ft ~ 600ft):1 level bonus"},
    {maxHigh, 3, &AmaxHigh3, 100, "HIGH3", "100 n(600ft ~  ):1 level bonus"},
    {bat, 1, &AconsecutivelyHomerun, 500, "BAT1", "500 n : 1 level bonus"},
    {bat, 2, &AconsecutivelyHomerun, 1000, "BAT2", "1000 n : 1 level bonus"},
    {bat, 3, &AconsecutivelyHomerun, 3000, "BAT3", "3000 n : 1 level bonus"},
    {goldBat, 1, nullptr, goldBatSlots, "", "10N : gold bat bonus", goldBatEffect},
};
// clang-format on

}  // namespace

// The gold bat row has no counter, so its count is the number of pieces held, measured against
// goldBatSlots.
int AchievementTier::count() const { return counter ? *counter : goldBatPiecesHeld(); }

std::span<const AchievementTier> achievementTiers() { return tiers; }

std::span<const AchievementTier> achievementTiers(AchievementGroup group) {
  // Counting the rows and starting at the first match is enough only because they are adjacent:
  // outOfParkHomerun gives four rows from LONGHOMERUN1 on. The span views static storage, so
  // callers may keep it.
  const auto count = std::ranges::count(tiers, group, &AchievementTier::group);
  return {std::ranges::find(tiers, group, &AchievementTier::group),
          static_cast<std::size_t>(count)};
}

const AchievementTier* findAchievementTier(std::string_view key) {
  for (const AchievementTier& tier : tiers) {
    // The gold bat's key is empty, so without the first test an empty search key would find that
    // row.
    if (!key.empty() && tier.key == key) return &tier;
  }
  return nullptr;
}

const AchievementTier* nextCountReaches(const int& savedCounter, int countSoFar) {
  for (const AchievementTier& tier : tiers) {
    // Counters are told apart by address, since two of them can hold the same number. STAR1 is
    // returned only when countSoFar is exactly 1999; at 1998 or 2000 it is not. Callers therefore
    // have to ask before adding each single count, as a larger step could jump over a threshold.
    if (tier.counter == &savedCounter && countSoFar == tier.threshold - 1) return &tier;
  }
  return nullptr;
}
