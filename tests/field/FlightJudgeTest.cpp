/*
 * Hands ball positions to the judge one at a time and checks what comes out: posted notices,
 * sounds, recorded distances and flags. The flight state ties the cases together, since
 * creatBattFlag and ballHitTag, set before the first position, decide how a ball below height zero
 * is ruled. The closer's callback sets buttonIsBack, which shows that a pitch was closed.
 */
#include "field/FlightJudge.h"

#include "hud/LoadedSheets.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A judge who is shown the ball at chosen places, without any physics.
struct FlightJudgeTest : StageTest, Pitcher {
  void ballPitch() override {}

  void watch(Point ball) {
    dispatch([&] { judge.watch(ball); });
  }

  LoadedSheets sheets{{"flag-hd.plist", "grass-hd.plist"}};
  Node& layer = stage();
  FlightState flight{.ballStartFlag = true};
  PlayWorld world{layer};
  LandingStrip strip{world, {}};
  PitchControls controls{layer, flight, *this, {}};
  FlightCloser closer{
      layer, flight, {.pitchVisible = [this] { buttonIsBack = true; }, .tidyUp = [] {}}};
  float distance = 0, longest = 0;
  int goldBallFlag = 0, finishes = 0;
  bool out = false, buttonIsBack = false;
  // Declared last because members are constructed in declaration order and its arguments refer to
  // those above.
  FlightJudge judge{layer,
                    {flight, strip, controls, closer},
                    {distance, longest, goldBallFlag, &out},
                    {},
                    [this](Finish) { ++finishes; }};
};

TEST_F(FlightJudgeTest, ABattedBallThatDropsThroughTheGroundScoresOnceAndQuietly) {
  flight.creatBattFlag = flight.ballHitTag = true;
  watch({4050, -1});
  // A second position below the ground must change nothing: the distance stays 4050, not 4060.
  watch({4060, -30});
  EXPECT_EQ(distance, 4050);
  EXPECT_EQ(longest, 4050);
  EXPECT_THAT(posts(), ElementsAre("downball"));
  EXPECT_THAT(effects(), IsEmpty());
  EXPECT_THAT(music(), IsEmpty());
  EXPECT_EQ(finishes, 0);
}

TEST_F(FlightJudgeTest, ThroughTheInfieldItIsOutAndTheFieldIsResetAtOnce) {
  flight.creatBattFlag = true;
  watch({245, -1});
  EXPECT_THAT(posts(), ElementsAre("out"));
  EXPECT_TRUE(flight.objectTag);
}

TEST_F(FlightJudgeTest, APitchThatDropsThroughUnswungCostsNoOut) {
  watch({100, -1});
  EXPECT_THAT(posts(), IsEmpty());
  EXPECT_TRUE(buttonIsBack);
  EXPECT_TRUE(flight.objectTag);
}

TEST_F(FlightJudgeTest, ABallThatHasComeLowCanNoLongerBeAHomeRun) {
  flight.creatBattFlag = flight.ballHitTag = true;
  watch({3700, 29});
  // The sensor is touched at height 200, but the earlier height of 29 has already ruled out a home
  // run.
  dispatch([&] { judge.touchHomeRunSensor({3850, 200}); });
  EXPECT_THAT(posts(), IsEmpty());
}

}  // namespace
