#include "hud/ExpMeter.h"

#include <algorithm>

#include "shell/ExperienceBar.h"
#include "shell/Progress.h"
#include "shell/Session.h"

namespace {

constexpr int scorePerPoint = 100;

/// Points run in this many at a time, and the last so many one by one.
constexpr int pointsPerFastTick = 10;

/// Bars grow by a fifth up to this size and slowly from there on.
constexpr int slowGrowthFrom = 9412;
constexpr double fastGrowth = 1.2;
constexpr float slowGrowth = 1.033f;

}  // namespace

ExpMeter::ExpMeter(int score, bool levelUpDue, End end)
    : end_(end),
      expGained_(score / scorePerPoint),
      pendingExp_(expGained_),
      pointsForBar_(experience + expGained_),
      levelUpHappened_(levelUpDue) {
  measureExperienceBar();
  fill_ = static_cast<float>(experience) * gageUnit;
  if (pointsForBar_ <= experienceMax) experience = pointsForBar_;
}

ExpMeter::Tick ExpMeter::tick() {
  int points = pendingExp_ > pointsPerFastTick ? pointsPerFastTick : 1;
  do {
    runPoint();
  } while (--points > 0 && fill_ < fullExperienceBar);
  if (fill_ == fullExperienceBar) runPoint();

  // Rounding can leave the fill of a large bar short although its points have overflowed it.
  const bool overflowedUnseen = isOver() && pointsForBar_ > experienceMax;
  if (fill_ > fullExperienceBar) {
    pointsForBar_ = std::max(pendingExp_, 0);
  } else if (overflowedUnseen) {
    pointsForBar_ -= experienceMax;
  } else {
    return {.endedRun = isOver()};
  }
  fill_ = 0;
  ++barsFilled_;
  levelUpHappened_ = true;
  return {.filledBar = true, .endedRun = isOver()};
}

void ExpMeter::startNextBar() {
  experienceMax = nextExperienceMax(experienceMax);
  experience = pointsForBar_;
  measureExperienceBar();
}

void ExpMeter::runPoint() {
  if (end_ == End::atZero && pendingExp_ == 0) return;
  --pendingExp_;
  fill_ += gageUnit;
}

bool ExpMeter::isOver() const {
  return pendingExp_ < 0 || (pendingExp_ == 0 && (levelUpHappened_ || end_ == End::atZero));
}

int nextExperienceMax(int size) {
  return size < slowGrowthFrom ? static_cast<int>(size * fastGrowth)
                               : static_cast<int>(static_cast<float>(size) * slowGrowth);
}
