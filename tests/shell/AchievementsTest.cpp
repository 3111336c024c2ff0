/*
 * Checks which achievement tiers a count reaches, and which three the player is told are closest.
 * The counters are global variables, so the fixture puts them back to first-run values before a
 * test, which then sets a few and compares the finished lines of text. Open groups are ranked by
 * percentage; closed groups and then complete ones only fill what is left of the list.
 */
#include "shell/Achievements.h"

#include <gmock/gmock.h>

#include "shell/ClosestAchievements.h"
#include "shell/Progress.h"

using testing::ElementsAre;

namespace {

class Achievements : public testing::Test {
 protected:
  Achievements() {
    // The globals outlive a test, so without this one test's counts would leak into the next.
    for (const SavedNumber& number : savedNumbers()) *number.variable = number.firstRunValue;
  }
};

TEST_F(Achievements, OnlyTheCountThatMeetsAThresholdReachesItsTier) {
  // The number is the count before the next one: 499 becomes 500 and meets the tier. At 500 the
  // tier has been passed, so it is not reached twice.
  EXPECT_EQ(nextCountReaches(AcarCounter, 499), findAchievementTier("CAR1"));
  EXPECT_EQ(nextCountReaches(AlongHomerunCounter, 99)->reward, AchievementReward::contactLevel);
  EXPECT_EQ(nextCountReaches(AmaxHigh3, 99)->key, "HIGH3");
  EXPECT_EQ(nextCountReaches(AcarCounter, 498), nullptr);
  EXPECT_EQ(nextCountReaches(AcarCounter, 500), nullptr);
  EXPECT_EQ(findAchievementTier(""), nullptr);
}

TEST_F(Achievements, AGoldBatSlotCountsOnlyWithItsOwnMarker) {
  const AchievementTier& gold = achievementTiers(AchievementGroup::goldBat).front();
  goldBatt = goldBatMarkers;
  EXPECT_TRUE(gold.reached());
  // A valid marker in the wrong slot: nine slots still count, the last does not.
  goldBatt[9] = goldBatMarkers[0];
  EXPECT_EQ(gold.count(), 9);
  EXPECT_FALSE(gold.reached());
}

TEST_F(Achievements, ClosestAreRankedByPercentageThenCatalogueOrder) {
  // All stand at 0%, so the catalogue order decides alone.
  EXPECT_THAT(closestAchievementLines(),
              ElementsAre("1.BALLOON 300N : 0/300 (0.0%)", "2.STAR 2000N : 0/2000 (0.0%)",
                          "3.CAR 500N : 0/500 (0.0%)"));
  AbloonCounter = 300;
  AstarCounter = 1000;
  AcarCounter = 250;
  // The balloons have met 300 and moved on to their next tier, 300 / 4500 = 6.7%. Stars and cars
  // tie at 50% and keep catalogue order.
  EXPECT_THAT(closestAchievementLines(),
              ElementsAre("1.STAR 2000N : 1000/2000 (50.0%)", "2.CAR 500N : 250/500 (50.0%)",
                          "3.BALLOON 4500N : 300/4500 (6.7%)"));
}

TEST_F(Achievements, GatedGroupsAreSuggestedOnlyOnceOpen) {
  AbuntCounter = 900;
  AlongHomerunCounter = 2500;
  AmaxDistence1 = 100;
  AmaxDistence2 = 40;
  AmaxDistence3 = 99;
  takeGoldBatPiece(goldSlot::bunt);
  homerunLevel = 14;
  // Bunts at 90% would lead if they were open, but level 14 is one short of opening them.
  EXPECT_EQ(closestAchievementLines()[0], "1.GOLD BAT : 1/10 (10.0%)");

  homerunLevel = 15;
  EXPECT_THAT(closestAchievementLines(),
              ElementsAre("1.BUNT 1000N : 900/1000 (90.0%)", "2.GOLD BAT : 1/10 (10.0%)",
                          "3.OUT OF PARK H.R 30000N : 2500/30000 (8.3%)"));

  fasterScoreLock = fasterScoreMarker;
  // Opening the distances brings 99% and 40% into the list and pushes the gold bat out at 10%. The
  // 100 in AmaxDistence1 gives no line.
  EXPECT_THAT(closestAchievementLines(), ElementsAre("1.DISTANCE(2000ft ~    ft): 99/100 (99.0%)",
                                                     "2.BUNT 1000N : 900/1000 (90.0%)",
                                                     "3.DISTANCE(1500ft ~2000ft): 40/100 (40.0%)"));
}

TEST_F(Achievements, ClosedGroupsFillTheListBeforeCompleteOnes) {
  AbloonCounter = AstarCounter = 30000;
  AcarCounter = 10000;
  goldBatt = goldBatMarkers;
  AniceHomerunCounter = 150;
  // Only this closed group has any count. Its tiers are listed even where already met, so a
  // percentage can exceed 100.
  EXPECT_THAT(closestAchievementLines(), ElementsAre("1.NICE HOMERUN 100N : 150/100 (150.0%)",
                                                     "2.NICE HOMERUN 750N : 150/750 (20.0%)",
                                                     "3.NICE HOMERUN 2000N : 150/2000 (7.5%)"));

  // Numbers with a marker get exactly that marker, as a large value would not open them; plain
  // counts get 30000.
  for (const SavedNumber& number : savedNumbers()) {
    *number.variable = number.marker != 0 ? number.marker : 30000;
  }
  EXPECT_THAT(closestAchievementLines(),
              ElementsAre("1.BALLOON cmplete", "2.BALLOON complete", "3.BALLOON complete"));
}

}  // namespace
