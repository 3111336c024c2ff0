/*
 * Draws pitches from LeaguePitcher and checks when it moves to the next step, what it then charges
 * and where chance balls turn up. A test calls start() with the league's rules and the best step
 * so far, then nextCode() once a pitch. Step, costs and cycle lengths are read from shared
 * globals, and step changes also from posted notices.
 */
#include "classic/LeaguePitcher.h"

#include "classic/ClassicState.h"
#include "classic/LeagueCycles.h"
#include "field/PitchCatalog.h"
#include "support/StageTest.h"

namespace {

class LeaguePitcherTest : public StageTest {
 protected:
  // A fixed seed makes the C library's 48-bit random numbers the same in each run.
  LeaguePitcherTest() { srand48(1); }

  void throwPitches(int count) {
    for (int pitch = 0; pitch < count; ++pitch) pitcher.nextCode();
  }

  LeaguePitcher pitcher;
};

TEST_F(LeaguePitcherTest, AStepIsPostedAtOnceUnlessItIsANewBest) {
  // The best step is 2. The fourth pitch reaches step 2, which is no record and is posted at once.
  // Six pitches later step 3 is a record, so it is held back until takeNewStep() fetches it, which
  // works once.
  pitcher.start({minorPitchWindow, 1, 2}, 2);
  throwPitches(3);
  EXPECT_EQ(levelStep, 1);
  EXPECT_EQ(cyclePitch, 33);

  throwPitches(1);
  EXPECT_EQ(levelStep, 2);
  EXPECT_EQ(nextStepBallint, 6);
  EXPECT_EQ(timesPosted("levelStepUp"), 1);
  EXPECT_FALSE(pitcher.takeNewStep());

  throwPitches(6);
  EXPECT_EQ(homerunLevelCopy, 3);
  EXPECT_EQ(timesPosted("levelStepUp"), 1);
  EXPECT_TRUE(pitcher.takeNewStep());
  EXPECT_FALSE(pitcher.takeNewStep());
}

TEST_F(LeaguePitcherTest, TheLastStepRepeatsAndTheCostsStopAtTheirLimits) {
  struct League {
    LeaguePitcher::Rules rules;
    int pitchesBeforeLastStep, lastCycle;
    float pitchCost, outCost;
  };
  for (const League& league : {League{{minorPitchWindow, 1, 2}, 111, 36, 160, 320},
                               {{majorPitchWindow, 3, 6}, 213, 66, 161, 322}}) {
    pitcher.start(league.rules, 15);
    throwPitches(league.pitchesBeforeLastStep);
    EXPECT_EQ(levelStep, 14);
    throwPitches(1);
    EXPECT_EQ(levelStep, 15);

    // Drops the notices of the climb, so the count below covers the repeats alone.
    forgetEvents();
    // Runs the last step's cycle 150 times: each round posts a step although the number stays at
    // 15, and the costs no longer grow.
    throwPitches(150 * league.lastCycle);
    EXPECT_EQ(timesPosted("levelStepUp"), 150);
    EXPECT_EQ(levelStep, 15);
    EXPECT_EQ(cyclePitch, league.pitchCost);
    EXPECT_EQ(cycleOut, league.outCost);
  }
}

TEST_F(LeaguePitcherTest, AChanceBallTakesASlotOnceAStepAndSixTimesAGame) {
  // Four sets of three make a step of 12 pitches, so 120 slots are ten steps.
  static constexpr PitchSet sets[] = {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}};
  static constexpr BallCycleInfo script[] = {{sets}};
  pitcher.start({script, 1, 2}, 15);

  std::vector<int> chanceBallsByStep(10);
  for (int slot = 0; slot < 120; ++slot) {
    if (slot % 12 != 0) pitcher.chanceBall();
    const int code = pitcher.nextCode();
    if (code == pitchCode::goldTriple) {
      ++chanceBallsByStep[slot / 12];
    } else {
      // A chance ball replaces the pitch in its slot and doesn't push the rest back, so the other
      // slots keep their code.
      EXPECT_EQ(code, slot % 3);
    }
  }
  EXPECT_THAT(chanceBallsByStep, testing::ElementsAre(1, 1, 1, 1, 1, 1, 0, 0, 0, 0));
}

}  // namespace
