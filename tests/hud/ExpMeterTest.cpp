/*
 * Runs the experience meter tick by tick and compares the points it credits with the bar it shows.
 * The stored experience, the bar's size and the unit per point are globals, so each meter test
 * sets the first two before building its meter. When a tick fills the bar, the caller must start
 * the next one before ticking on.
 */
#include "hud/ExpMeter.h"

#include <gtest/gtest.h>

#include "shell/ExperienceBar.h"
#include "shell/Progress.h"
#include "shell/Session.h"

namespace {

using enum ExpMeter::End;

/// Runs the meter to its end and returns the number of ticks.
int runOut(ExpMeter& meter) {
  for (int ticks = 1;; ++ticks) {
    const ExpMeter::Tick tick = meter.tick();
    // Done before the end is checked, because one tick can both fill the bar and end the run.
    if (tick.filledBar) meter.startNextBar();
    if (tick.endedRun) return ticks;
  }
}

void holdExperience(int points, int size) {
  experience = points;
  experienceMax = size;
}

TEST(ExpMeter, PointsThatFitAreCreditedAtOnceAndRunInTenAtATime) {
  const struct {
    int score;
    bool levelUpDue;
    ExpMeter::End end;
    int ticks;
    int pointsShown;
  } cases[] = {
      {5000, false, atZero, 14, 50},         {5000, false, oneTickPastZero, 15, 51},
      {5000, true, oneTickPastZero, 14, 50}, {99, false, atZero, 1, 0},
      {99, false, oneTickPastZero, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    holdExperience(0, 100);
    ExpMeter meter(c.score, c.levelUpDue, c.end);
    EXPECT_EQ(experience, c.score / 100);
    EXPECT_EQ(runOut(meter), c.ticks);
    EXPECT_NEAR(meter.fill(), c.pointsShown * 1.55, 0.01);
    EXPECT_EQ(meter.barsFilled(), 0);
    EXPECT_EQ(meter.levelUpHappened(), c.levelUpDue);
  }
}

TEST(ExpMeter, AFullBarCarriesThePendingPointsIntoALargerOne) {
  holdExperience(90, 100);
  ExpMeter meter(2000, false, oneTickPastZero);
  // 90 + 20 does not fit into 100, so nothing is credited until the bar is full. Then 10 points
  // remain for the new bar.
  EXPECT_EQ(experience, 90);

  const ExpMeter::Tick first = meter.tick();
  EXPECT_TRUE(first.filledBar);
  EXPECT_FALSE(first.endedRun);
  meter.startNextBar();
  EXPECT_EQ(experienceMax, 120);
  EXPECT_EQ(experience, 10);
  EXPECT_FLOAT_EQ(gageUnit, 155.0f / 120);
  EXPECT_EQ(runOut(meter), 10);
}

TEST(ExpMeter, BarsGrowByAFifthAndLargeOnesSlowly) {
  int size = 100;
  for (int expected : {120, 144, 172, 206, 247, 296, 355, 426, 511, 613}) {
    // Fractions are dropped: 144 × 1.2 is 172.8 and gives 172.
    EXPECT_EQ(size = nextExperienceMax(size), expected);
  }
  EXPECT_EQ(nextExperienceMax(9411), 11293);
  // From here a bar grows by about 3.3 percent.
  EXPECT_EQ(nextExperienceMax(9412), 9722);
}

TEST(ExpMeter, ABarFilledByTheTickPastZeroLeavesNoDebt) {
  holdExperience(100, 100);
  ExpMeter meter(0, false, oneTickPastZero);
  runOut(meter);
  EXPECT_EQ(meter.barsFilled(), 1);
  EXPECT_EQ(experience, 0);
}

TEST(ExpMeter, RoundingNeverSwallowsAGameThatOverflowsTheBar) {
  for (const ExpMeter::End end : {oneTickPastZero, atZero}) {
    holdExperience(0, 18004);
    // One point more than the bar holds, which accumulated rounding could easily lose.
    ExpMeter meter(18005 * 100, false, end);
    runOut(meter);
    EXPECT_EQ(meter.barsFilled(), 1);
    EXPECT_EQ(experience, 1);
    EXPECT_EQ(experienceMax, 18598);
  }
}

}  // namespace
