/*
 * Ties each lifetime counter to the copy a game counts in, through one table that both bulk copies
 * and the milestone check read. Copies must be taken before a game counts, because a commit
 * overwrites the lifetime values with whatever the copies hold.
 */
#include "hud/CounterCopies.h"

#include <algorithm>

#include "engine/core/NotificationCenter.h"
#include "shell/Achievements.h"
#include "shell/Progress.h"

namespace {

struct Counter {
  int* lifetime;
  int* copy;
};

constexpr Counter counters[] = {
    {&AbloonCounter, &AbloonCounterCopy},
    {&AstarCounter, &AstarCounterCopy},
    {&AcarCounter, &AcarCounterCopy},
    {&AniceHomerunCounter, &AniceHomerunCounterCopy},
    {&AlongHomerunCounter, &AlongHomerunCounterCopy},
    {&AbuntCounter, &AbuntCounterCopy},
    {&AmaxDistence1, &AmaxDistenceCopy1},
    {&AmaxDistence2, &AmaxDistenceCopy2},
    {&AmaxDistence3, &AmaxDistenceCopy3},
    {&AmaxHigh1, &AmaxHighCopy1},
    {&AmaxHigh2, &AmaxHighCopy2},
    {&AmaxHigh3, &AmaxHighCopy3},
    {&AconsecutivelyHomerun, &AconsecutivelyHomerunCopy},
};

}  // namespace

void takeCounterCopies() {
  for (const Counter& counter : counters) *counter.copy = *counter.lifetime;
}

void commitCounterCopies() {
  for (const Counter& counter : counters) *counter.lifetime = *counter.copy;
}

void countTowardsMilestones(int& copy, std::string_view milestoneNotice) {
  // The row is found by the address of `copy`, not its value, so an int outside the table's copy
  // column trips the assert.
  const Counter* counter = std::ranges::find(counters, &copy, &Counter::copy);
  assert(counter != std::end(counters));
  if (const AchievementTier* tier = nextCountReaches(*counter->lifetime, copy)) {
    engine::notifications().post(milestoneNotice, tier->key);
  }
  ++copy;
}
