/*
 * Checks the scoring, achievements and scenery of the five added modes by playing scripted
 * strokes. A test may set a saved counter one short of a milestone, bat, and read the game's copy
 * or the posted achievement. Points from stars and cars vary with the flight, so exact scores are
 * compared with bonus() added, and flight lengths are checked by ranges.
 */
#include "support/AddedTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What each mode has that the others do not.
class AddedRulesTest : public AddedTest {
 protected:
  int bonus() { return starScoreNew + carScoreNew; }
  // These are the copies kept during a game; the saved totals take them over at the result.
  static std::array<int, 3> distances() {
    return {AmaxDistenceCopy1, AmaxDistenceCopy2, AmaxDistenceCopy3};
  }
  static std::array<int, 3> heights() { return {AmaxHighCopy1, AmaxHighCopy2, AmaxHighCopy3}; }
};

TEST_F(AddedRulesTest, ABuntScoresTheFirstZoneThatItTouchesWhateverThePowerLevel) {
  enter(mode::bunt, 50);
  // Each new game starts again from 999, so each of the three strokes is the thousandth bunt and
  // posts BUNT1.
  AbuntCounter = 999;
  EXPECT_TRUE(sees(text("Tip: No Flick!")));
  EXPECT_EQ(findAll(text("HERE")).size(), 1);

  struct Case {
    Stroke stroke;
    int points;
    std::string banner;
  };
  for (const auto& [stroke, points, banner] : {Case{intoTheCentreZone, 1000, "awesome!!"},
                                               {{60, 35}, 400, "very good!!"},
                                               {{30, 20}, 200, "good"}}) {
    batAnew(stroke);
    EXPECT_EQ(scoreNew, points + bonus());
    EXPECT_TRUE(sees(text(banner)));
    EXPECT_TRUE(sees(text("+" + std::to_string(points))));
    EXPECT_THAT(findAll(tagged(107)), IsEmpty()) << "sparks";
    EXPECT_EQ(lastValue(Kind::post, notice::achieveMent), engine::Event::Value{"BUNT1"});
    batter.waitForNextPitch();
    EXPECT_EQ(timesPosted(notice::downball), 1);
    EXPECT_EQ(outsLeft(), 3);
  }
  EXPECT_THAT(findAll(text("HERE")), IsEmpty());
  EXPECT_THAT(findAll(textContaining("Tip:")), IsEmpty());
}

TEST_F(AddedRulesTest, ABuntIsOutShortOfTheZonesBeyondThemAndOverTheEndLine) {
  enter(mode::bunt);
  struct Case {
    Stroke stroke;
    // The open range of x in which the ball must be after the stroke.
    float from, to;
  };
  for (const auto& [stroke, from, to] :
       {Case{{20, 5}, 245, 790}, {{45, 20}, 1090, 1500}, {{30, 100}, 1500, 1550}}) {
    bat(stroke);
    EXPECT_THAT(batter.ball()->x, testing::AllOf(testing::Gt(from), testing::Lt(to)));
    EXPECT_GT(starScoreNew, 0) << "balloons, which an out forfeits";
    batter.waitForNextPitch();
    EXPECT_EQ(timesPosted(notice::out), 1);
    EXPECT_EQ(scoreNew, 0);
  }
}

TEST_F(AddedRulesTest, ABuntPitchPopsNoBalloonUntilItMeetsAStillFinger) {
  enter(mode::bunt);
  batter.pitch();
  down({200, 120});
  // The ball flies towards smaller x on its way in, and turns back to larger x once it has met the
  // finger held at 200, 120.
  runUntil([&] { return batter.ball()->x < 245; });
  EXPECT_EQ(AbloonCounterCopy, 0);
  runUntil([&] { return batter.ball()->x > 400; });
  EXPECT_GT(AbloonCounterCopy, 0);
}

TEST_F(AddedRulesTest, ABuntsGoldPieceIsShownASecondLaterAndDoesNotSpareTheOut) {
  enter(mode::bunt);
  batThroughGoldPiece({45, 100});
  // At 0.9 seconds the piece is still unannounced; at 1.1 it has been posted.
  seconds(0.9f);
  EXPECT_EQ(timesPosted(notice::goldEat), 0);
  seconds(0.2f);
  EXPECT_EQ(timesPosted(notice::goldEat), 1);
  batter.waitForNextPitch();
  EXPECT_EQ(outsLeft(), 2);
}

TEST_F(AddedRulesTest, OnlyTotalCountsNiceHomeRunsAndItDoesSoBeforeTheyAreScored) {
  enter(mode::faster, 30);
  AniceHomerunCounter = 99;
  batAnew({15, 100});
  ASSERT_TRUE(sees(text("NICE HOME RUN")));
  EXPECT_EQ(AniceHomerunCounterCopy, 99);
  EXPECT_THAT(distances(), ElementsAre(0, 0, 0));
  leaveFromPause();

  currentPowerLevel = 1;
  enterScripted(mode::total, 3);
  bat({25, 160});
  ASSERT_TRUE(sees(text("NICE HOME RUN")));
  // AchieveMent ahead of downball shows that the home run, the hundredth, is counted before the
  // landing is announced.
  EXPECT_THAT(posts(), ElementsAre("AchieveMent", "downball", "endDisplay"));
  EXPECT_EQ(scoreNew, 570 + bonus());
}

TEST_F(AddedRulesTest, FasterCountsEachFlightInItsFarthestBandAndStopsItAtTheCourseEnd) {
  enter(mode::faster, 30);
  batAnew({15, 200});
  ASSERT_NEAR(distanceBattNew, 11500, 2200);
  // One flight adds to a single band: near 11500 to the first, near 16150 to the second.
  EXPECT_THAT(distances(), ElementsAre(1, 0, 0));
  batAnew({25, 200});
  ASSERT_NEAR(distanceBattNew, 16150, 2200);
  EXPECT_THAT(distances(), ElementsAre(0, 1, 0));

  currentPowerLevel = maxLevel;
  AmaxDistence3 = 99;
  batAnew({35, 200});
  EXPECT_THAT(distances(), ElementsAre(0, 0, 100));
  EXPECT_EQ(lastValue(Kind::post, notice::achieveMent), engine::Event::Value{"DISTENCE3"});
  EXPECT_TRUE(sees(text("MAXIMUM 2706 ft")));
  // A tenth of the distance is scored, so 2500 points are a flight stopped at 25000.
  EXPECT_EQ(scoreNew, 2500 + bonus());

  batter.waitForNextPitch();
  strikeOut();
  runUntilSeen(textContaining("achievement bonus"));
  EXPECT_EQ(AmaxDistence3, 100);
}

TEST_F(AddedRulesTest, EveryFasterPitchSendsARabbitAcrossThatLeavesAgain) {
  enter(mode::faster);
  EXPECT_THAT(findAll(tagged(136)), IsEmpty());
  batter.pressPitchButton();
  runUntilSeen(picture("ANI_rabbitRun_2-hd.png"));
  seconds(25);
  for (const int tag : {133, 135, 136, 139, 140}) EXPECT_THAT(findAll(tagged(tag)), IsEmpty());
}

TEST_F(AddedRulesTest, FastersVolcanoesSmokeForAsLongAsAFlightLasts) {
  enter(mode::faster);
  const NodeQuery puff = picture("OBJ_fasterCloud3-hd.png");
  bat();
  const auto puffs = findAll(puff);
  ASSERT_GE(puffs.size(), 2);
  EXPECT_EQ(puffs[0]->tag(), 201);
  EXPECT_EQ(puffs[1]->tag(), 204);
  batter.waitForNextPitch();
  EXPECT_THAT(findAll(puff), IsEmpty());
}

TEST_F(AddedRulesTest, GiantCountsALandingInItsHighestBandOnALowScreenToo) {
  // Set before the mode is entered. At this shape a width of 480 leaves a height of 270, from 480
  // * 720 / 1280, in place of 320.
  settings.width = 1280;
  settings.height = 720;
  enter(mode::giant, 40);
  constexpr float marks[] = {1662.5f, 3325.1f, 5541.8f};
  std::array<int, 3> seen{};
  for (const float degrees : {30, 35, 45, 50, 55, 60, 65}) {
    retryFromPause();
    batter.pitch();
    forgetEvents();
    batter.swing({degrees, 200});
    float top = 0;
    runUntil(
        [&] {
          // Converts the height back to the 320 scale in which the marks are given: y 2700 reads
          // as 3200.
          top = std::max(top, batter.ball()->y * 320 / 270);
          return timesPosted(notice::downball) > 0;
        },
        60);
    const auto passed = std::ranges::count_if(marks, [&](float mark) { return top >= mark; });
    std::array<int, 3> expected{};
    // The index stands for the highest mark passed: a top of 4000 passes two, so the second
    // counter must be 1. The same band is noted in seen, so that the final check proves each of
    // the three was reached.
    if (passed > 0 && sees(textContaining(" ft"))) seen[passed - 1] = expected[passed - 1] = 1;
    EXPECT_EQ(heights(), expected) << top;
  }
  EXPECT_THAT(seen, ElementsAre(1, 1, 1));
}

TEST_F(AddedRulesTest, GiantsStatueStopsALineDrive) {
  enter(mode::giant, 30);
  bat({20, 200});
  EXPECT_LT(distanceBattNew, 830);
  EXPECT_FALSE(scrollerStopFlagNew);
}

TEST_F(AddedRulesTest, GiantsTruckAndVanTakeTurnsAndItsHelicopterComesRoundAgain) {
  enter(mode::giant);
  const auto x = [&](std::string_view name) { return findAll(picture(name))[0]->position().x; };
  seconds(20);
  // At 20 seconds the truck is 2000 along and the van waits at 4200; at 60 the truck is back at
  // -320 and the van is 2200 into its run.
  EXPECT_NEAR(x("OBJ_giantTruck.png"), -320 + 2000, 5);
  EXPECT_EQ(x("OBJ_giantIce.png"), 4200);
  retryFromPause();
  seconds(40);
  EXPECT_NEAR(x("OBJ_giantTruck.png"), -320, 0.1);
  EXPECT_NEAR(x("OBJ_giantIce.png"), 4200 - 2200, 5);
  runUntilSeen(picture("ANI_hel_2-hd.png"), 30);
}

TEST_F(AddedRulesTest, CutterBreaksBatsInTwoAndSweepsUpAfterTheFlight) {
  enter(mode::cutter, 12);
  AconsecutivelyHomerun = 499;
  batAnew({45, 200});
  // The saved count was 499, so what lies above it is this flight's; even one cut bat reaches 500.
  const int cut = AconsecutivelyHomerunCopy - 499;
  ASSERT_GT(cut, 0);
  // Two bats and three stars would give 200 + 150 = 350.
  EXPECT_EQ(starScoreNew, 100 * cut + 50 * AstarCounterCopy);
  EXPECT_EQ(lastValue(Kind::post, notice::achieveMent), engine::Event::Value{"BAT1"});
  EXPECT_EQ(findAll(picture("OBJ_bat1-hd.png")).size(), cut);

  batter.waitForNextPitch();
  EXPECT_THAT(findAll(picture("OBJ_bat2-hd.png")), IsEmpty());
  EXPECT_THAT(findAll(picture("batAni-hd.png") && tagged(2)), IsEmpty());
}

}  // namespace
