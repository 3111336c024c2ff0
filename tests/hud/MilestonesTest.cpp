/*
 * Drives the congratulation line, the level rewards and the fireworks on a live stage. The fixture
 * adds both nodes, and the milestones get the fireworks by reference, so that member has to be
 * declared first. Tests count or post a key, then move stage time on before they look for the
 * text.
 */
#include "hud/Milestones.h"

#include "hud/CounterCopies.h"
#include "hud/Fireworks.h"
#include "hud/GameNotices.h"
#include "shell/Achievements.h"
#include "shell/Progress.h"
#include "support/StageTest.h"

namespace {

struct MilestonesTest : StageTest {
  Fireworks& fireworks = stage().add<Fireworks>({});
  Milestones& milestones = stage().add<Milestones>({}, notice::achieveMent, fireworks);
};

TEST_F(MilestonesTest, TheCountThatReachesATierIsCongratulatedAndRewarded) {
  AcarCounter = 498;
  currentContactLevel = 99;
  takeCounterCopies();
  for (int car = 0; car < 3; ++car) {
    // The count goes to the copy, which runs 499, 500, 501. Only the second call lands on 500, so
    // the level rises once and the original counter stays at 498.
    countTowardsMilestones(AcarCounterCopy, notice::achieveMent);
    EXPECT_EQ(currentContactLevel, car == 0 ? 99 : 100);
  }
  EXPECT_EQ(AcarCounter, 498);

  seconds(1);
  ASSERT_TRUE(sees(text("CONGRATULATIONS CAR 500")));
  EXPECT_FLOAT_EQ(find(text("CONGRATULATIONS CAR 500"))->position().y, 10);
  seconds(3.2f);
  EXPECT_TRUE(milestones.children().empty());
}

TEST_F(MilestonesTest, EveryKeyHasItsLineAndOneReward) {
  for (const AchievementTier& tier : achievementTiers()) post(notice::achieveMent, tier.key);
  EXPECT_EQ(currentContactLevel, 3);
  EXPECT_EQ(currentEyeLevel, 2);
  // 3 + 2 + 23 makes 28, one reward for each of the 28 lines expected below.
  EXPECT_EQ(milestones.bonusLevelUps(), 23);

  seconds(1);
  EXPECT_EQ(texts().size(), 28u);
  EXPECT_THAT(texts(),
              testing::IsSupersetOf(
                  {"CONGRATULATIONS  BALLON 4500", "CONGRATULATIONS  STAR 2000",
                   "CONGRATULATIONS NICE HOMERUN 750", "CONGRATULATIONS OUT OF PARK HOMERUN 30000",
                   "CONGRATULATIONS  BUNT 5000", "CONGRATULATIONS  MAX DISTENCE2 100",
                   "CONGRATULATIONS HIGH 3 100", "CONGRATULATIONS BAT 1000"}));
}

TEST_F(MilestonesTest, FireworksStartedAgainKeepTheirBeatAndFireSixMore) {
  fireworks.congratulationAniShot();
  seconds(0.5f);
  EXPECT_EQ(fireworks.children().size(), 2u);
  // Two bursts by 0.5 s mean one every 0.2 s. Six more after the restart make eight, the last at 8
  // x 0.2 = 1.6 s.
  fireworks.congratulationAniShot();

  // The eighth burst comes at 1.6 s and burns for a second.
  seconds(2);
  ASSERT_EQ(fireworks.children().size(), 1u);
  EXPECT_TRUE((engine::Rect{100, 150, 280, 130}.contains(fireworks.children()[0]->position())));
  seconds(0.3f);
  EXPECT_TRUE(fireworks.children().empty());
}

}  // namespace
