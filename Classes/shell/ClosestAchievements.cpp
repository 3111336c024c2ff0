/*
 * Ranks the achievement tiers by nearness to their thresholds and words the top three as numbered
 * lines. A tier's sort value is its percentage if it is the current target on its counter and its
 * mode is open, and otherwise one of two large negative numbers. The sort is descending and
 * stable, so equal values keep the catalogue's order. lineFor looks at the progress again, because
 * a tier that merely fills the list can be in any state.
 */
#include "shell/ClosestAchievements.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "shell/Achievements.h"
#include "shell/ModeLocks.h"
#include "shell/Session.h"

namespace {

using enum AchievementGroup;

// Sort values below every percentage.
constexpr float notInProgress = -500000;
constexpr float finished = -600000;

/// The mode that has to be open before a group is suggested.
int gateOf(AchievementGroup group) {
  switch (group) {
    case niceHomerun: return mode::total;
    case outOfParkHomerun:
    case bunt: return mode::major;
    case maxDistance: return mode::faster;
    case maxHigh: return mode::giant;
    case bat: return mode::cutter;
    // Gold bat, balloons, stars and cars share this gate.
    default: return mode::minor;
  }
}

std::string_view labelOf(const AchievementTier& tier) {
  constexpr std::string_view distanceBands[] = {
      "DISTANCE(1000ft ~1499ft)", "DISTANCE(1500ft ~2000ft)", "DISTANCE(2000ft ~    ft)"};
  constexpr std::string_view heightBands[] = {"HIGH(180ft ~ 360ft)", "HIGH(360ft ~ 600ft)",
                                              "HIGH(600ft ~    ft)"};
  switch (tier.group) {
    case goldBat: return "GOLD BAT";
    case balloon: return "BALLOON";
    case star: return "STAR";
    case car: return "CAR";
    case niceHomerun: return "NICE HOMERUN";
    case outOfParkHomerun: return "OUT OF PARK H.R";
    case bunt: return "BUNT";
    // Each band has a counter of its own, so its label has to tell it from the others. Tiers count
    // from 1, hence the subtraction.
    case maxDistance: return distanceBands[tier.tier - 1];
    case maxHigh: return heightBands[tier.tier - 1];
    case bat: return "BAT";
  }
  return {};
}

/// The first tier on this tier's counter that is not reached yet, or null when all are.
const AchievementTier* tierInProgress(const AchievementTier& tier) {
  for (const AchievementTier& other : achievementTiers(tier.group)) {
    // Comparing counters lets the distance and height tiers progress side by side. With 1000
    // balloons, all three balloon tiers yield the second one, at 4500.
    if (other.counter == tier.counter && !other.reached()) return &other;
  }
  return nullptr;
}

float percentOf(const AchievementTier& tier) {
  // Converted before dividing, as whole numbers would give 0 for every unreached tier. 1000 of
  // 4500 is about 22.2.
  return static_cast<float>(tier.count()) / static_cast<float>(tier.threshold) * 100;
}

float sortValue(const AchievementTier* tier) {
  // The gate is tested first, so a finished tier in a closed mode still ranks above the finished
  // ones in open modes.
  if (!isModeOpen(gateOf(tier->group))) return notInProgress;
  const AchievementTier* current = tierInProgress(*tier);
  if (!current) return finished;
  // Only the current tier of a counter competes. At 1000 balloons the 300 tier gets notInProgress,
  // not a percentage above 100 that would lead the list.
  return current == tier ? percentOf(*tier) : notInProgress;
}

/// What stands between a tier's label and its progress.
std::string separatorOf(const AchievementTier& tier) {
  if (tier.group == goldBat) return " : ";
  if (tier.group == maxDistance || tier.group == maxHigh) return ": ";
  return fmt::format(" {}N : ", tier.threshold);
}

std::string lineFor(int number, const AchievementTier& tier) {
  // Asks about the whole counter, so a line says complete only when no tier on that counter is
  // left.
  if (tierInProgress(tier)) {
    return fmt::format("{}.{}{}{}/{} ({:.1f}%)", number, labelOf(tier), separatorOf(tier),
                       tier.count(), tier.threshold, percentOf(tier));
  }
  if (number == 1 && tier.group == balloon && tier.tier == 1) return "1.BALLOON cmplete";
  return fmt::format("{}.{} complete", number, labelOf(tier));
}

}  // namespace

std::array<std::string, 3> closestAchievementLines() {
  std::vector<const AchievementTier*> ranking;
  for (const AchievementTier& tier : achievementTiers()) ranking.push_back(&tier);
  std::ranges::stable_sort(ranking, std::greater{}, sortValue);
  return {lineFor(1, *ranking[0]), lineFor(2, *ranking[1]), lineFor(3, *ranking[2])};
}
