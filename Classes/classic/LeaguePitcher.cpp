/*
 * Turns a league's script into codes to throw and moves the step and the costs along with it. The
 * sequence reports each cycle it begins, and that callback raises them. A chance ball that has
 * been granted waits in a flag until the next code is asked for. The step, the costs and the best
 * step are shared globals.
 */
#include "classic/LeaguePitcher.h"

#include <algorithm>
#include <utility>

#include "classic/ClassicNotices.h"
#include "classic/ClassicState.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "field/PitchCatalog.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

constexpr float firstPitchCost = 32;
constexpr float firstOutCost = 64;
// A cost grows while it is below its limit, so it may end a little above.
constexpr float pitchCostLimit = 160;
constexpr float outCostLimit = 320;

constexpr int chanceRefusalPercent = 30;
constexpr int chanceBallsPerGame = 6;

}  // namespace

// The callback keeps `this`, so the object must stay where it was built; that is why copying is
// deleted.
LeaguePitcher::LeaguePitcher() : sequence_(std::bind_front(&LeaguePitcher::beginCycle, this)) {}

void LeaguePitcher::start(const Rules& rules, int bestStep) {
  rules_ = rules;
  sequence_.start(rules.pitchWindow);
  newStepPending_ = chanceBallPending_ = false;
  chanceBallsThisGame_ = chanceBallsThisStep_ = 0;

  levelStep = 1;
  homerunLevelCopy = bestStep;
  cyclePitch = firstPitchCost;
  cycleOut = firstOutCost;
}

int LeaguePitcher::nextCode() { return orChanceBall(sequence_.next()); }

int LeaguePitcher::previewCode(const PitchHistory& history) {
  return orChanceBall(history.resolveRepeat(sequence_.next()));
}

void LeaguePitcher::chanceBall() {
  // A roll of 30 or more is lucky. A failed call also withdraws a ball granted earlier but not yet
  // thrown.
  const bool lucky = randomBelow(100) >= chanceRefusalPercent;
  chanceBallPending_ =
      lucky && chanceBallsThisGame_ < chanceBallsPerGame && chanceBallsThisStep_ == 0;
}

bool LeaguePitcher::takeNewStep() { return std::exchange(newStepPending_, false); }

void LeaguePitcher::beginCycle(const BallCycleInfo& cycle, bool opensGame) {
  // The opening cycle is step 1 already, so it adds no step, but it does raise the costs.
  if (!opensGame) stepUp(cycle);
  // In MAJOR the pitch cost climbs by 3 from 32 to 158, still below 160, and so ends at 161.
  if (cyclePitch < pitchCostLimit) cyclePitch += rules_.pitchCostGrowth;
  if (cycleOut < outCostLimit) cycleOut += rules_.outCostGrowth;
}

// A new best is announced by its ceremony, after the flight.
void LeaguePitcher::stepUp(const BallCycleInfo& cycle) {
  levelStep = std::min(levelStep + 1, lastStep);
  nextStepBallint = cycle.pitchCount();
  chanceBallsThisStep_ = 0;
  if (levelStep > homerunLevelCopy) {
    homerunLevelCopy = levelStep;
    newStepPending_ = true;
  } else {
    // For a new best, StepCeremony posts this notice itself when the number lands.
    notifications().post(notice::levelStepUp);
  }
}

// The chance ball takes the place of the scripted pitch, which is skipped.
int LeaguePitcher::orChanceBall(int code) {
  if (!std::exchange(chanceBallPending_, false)) return code;
  ++chanceBallsThisGame_;
  ++chanceBallsThisStep_;
  return pitchCode::goldTriple;
}
