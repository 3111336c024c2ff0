/*
 * Keeps a flight's chain as two sets of bits and a hit counter, and prices each hit from fixed
 * tables. hit() locks the moon, flips its bit and counts the hit before it calls putOut() or
 * switchOver(), and both rely on those updates.
 */
#include "moon/MoonChain.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int million = 1'000'000;

constexpr int putOutBonuses[] = {1000,  2000,  4000,   8000,   15000,  30000,
                                 45000, 70000, 100000, 200000, 400000, million};
constexpr int switchBonuses[] = {500,  1000,  1500,  2000,   2500,   3500,
                                 5000, 10000, 50000, 100000, million};
/// For every switch, on or off.
constexpr int switchPoints = 100;

// By the number of hits in the flight. The last factor holds for all later ones.
constexpr float putOutGrowth[] = {2, 2.5f, 1.9f, 1.5f, 1.3f, 1.2f, 1.1f};
constexpr float switchGrowth[] = {2, 2, 1.8f, 1.5f, 1};

float growFactor(std::span<const float> schedule, int chainCount) {
  // The count starts at 1, and 0 would index outside the schedule. A ninth putOut hit still gets
  // the seventh factor, 1.1.
  return schedule[std::min<std::size_t>(chainCount, schedule.size()) - 1];
}

}  // namespace

std::span<const int> MoonChain::bonuses(Rules rules) {
  if (rules == Rules::putOut) return putOutBonuses;
  return switchBonuses;
}

std::string MoonChain::spell(int bonus) {
  return bonus == million ? "1 million" : std::to_string(bonus);
}

std::optional<MoonChain::Hit> MoonChain::hit(int moon) {
  if (moonRearmLock_[moon]) return std::nullopt;
  moonRearmLock_.set(moon);
  moonState_.flip(moon);
  ++chainCount_;
  return rules_ == Rules::putOut ? putOut() : switchOver(isLit(moon));
}

MoonChain::Hit MoonChain::putOut() const {
  const int bonus = putOutBonuses[chainCount_ - 1];
  return {bonus, "+" + spell(bonus), growFactor(putOutGrowth, chainCount_)};
}

MoonChain::Hit MoonChain::switchOver(bool lit) const {
  const std::size_t moonOnCount = moonState_.count();
  // The count already includes this hit. Lighting a third moon reads index 2 and pays 1500;
  // putting it out again leaves two lit, reads index 2 too and takes 1500 back. With switchPoints
  // that scores 1600, then -1400.
  const int bonus = lit ? switchBonuses[moonOnCount - 1] : -switchBonuses[moonOnCount];
  return {switchPoints + bonus, fmt::format("{:+}", bonus), growFactor(switchGrowth, chainCount_)};
}
