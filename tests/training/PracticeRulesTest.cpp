
/*
 * Checks the practice mode's rules: how elapsed time is cut into steps, which pitches are drawn,
 * and when a thrown ball is called out. The first two groups call free functions, sampling the
 * random draws many times. The last drives a world, ball, strip and judge together frame by frame
 * and counts the out notices.
 */
#include <map>
#include <set>

#include "field/LandingStrip.h"
#include "field/PitchedBall.h"
#include "support/StageTest.h"
#include "training/PracticeJudge.h"
#include "training/PracticePitches.h"
#include "training/SubSteps.h"
#include "training/TrainingNotices.h"
#include "training/TrainingState.h"

using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr float frame = 1.f / 60;

TEST(SubSteps, DivideAFrameIntoSixtiethsWithoutLeavingASliver) {
  // A remainder of 0.0008 s is folded into the last step, so 0.0175 stays whole, while 0.0043 s
  // gets a step of its own. A whole second yields 25 steps, not 60, so time beyond that is
  // dropped.
  const std::pair<float, std::vector<float>> cases[] = {
      {0, {}},
      {0.002f, {0.002f}},
      {frame, {frame}},
      {0.0175f, {0.0175f}},
      {0.021f, {frame, 0.0043333f}},
      {0.05f, {frame, frame, frame}},
      {1, std::vector(25, frame)},
  };
  for (const auto& [seconds, steps] : cases) {
    EXPECT_THAT(subSteps(seconds), Pointwise(FloatNear(1e-6f), steps)) << seconds;
  }
}

std::set<int> typesDrawnFrom(std::vector<PitchFamily> families) {
  std::set<int> types;
  for (int draw = 0; draw < 500; ++draw) types.insert(drawPracticePitch(families));
  return types;
}

TEST(PracticePitches, EachFamilyGivesAllItsTypesButTheThirdPlainOne) {
  std::map<PitchFamily, std::set<int>> catalogue;
  for (int type = 0; type < pitchCode::goldDouble; ++type) {
    if (type != 2) catalogue[pitchFamily(type)].insert(type);
  }
  for (const auto& [family, types] : catalogue) EXPECT_EQ(typesDrawnFrom({family}), types);
  EXPECT_EQ(typesDrawnFrom({}), (std::set{0, 1}));
}

TEST(PracticePitches, ALargeFamilyComesNoMoreOftenThanASmallOne) {
  constexpr PitchFamily families[] = {PitchFamily::fastball, PitchFamily::ninja};
  int ninjas = 0;
  // Evenly drawn families give about 1000 with a standard deviation near 22, so a margin of 100
  // makes a chance failure very rare.
  for (int draw = 0; draw < 2000; ++draw) ninjas += drawPracticePitch(families) >= 37;
  EXPECT_NEAR(ninjas, 1000, 100);
}

/// A batted ball meets a smooth wall beyond the cage, and drops in front of it.
class PracticeJudgeTest : public StageTest {
 protected:
  void throwAtWall(float bounciness) {
    playMode = true;
    b2Body& wall = world.addBody({.id = {BodyRole::obstacle}, .position = toWorld({350, 0})});
    addBox(wall, {.halfSize = {1, 20}}, {.friction = 0, .restitution = bounciness});
    ball.launch({.type = 0});
  }

  void step() {
    world.step(frame);
    ball.placePictures();
    ASSERT_FALSE(judge.watch());
    for (const BodyId body : world.ballContacts()) {
      if (body.role == BodyRole::landingStrip) judge.touchGround();
    }
  }

  // The order matters: ball and strip are built on the world, and the judge on ball and strip.
  FlightState flight{.ballStartFlag = true, .creatBattFlag = true};
  PlayWorld world{stage()};
  PitchedBall ball{stage(), world, {}};
  LandingStrip strip{world, {.height = 40}};
  PracticeJudge judge{flight, ball, strip};
};

TEST_F(PracticeJudgeTest, ABattedBallThatComesToRestBeyondTheCageIsOut) {
  throwAtWall(0);
  for (int steps = 0; steps < 600; ++steps) {
    step();
    // Checked at each step, so the notice must come in the very step that brings the ball to rest,
    // and just once.
    ASSERT_EQ(timesPosted(notice::out), ball.atRest() ? 1 : 0) << steps;
  }
  EXPECT_TRUE(ball.atRest());
  EXPECT_GT(ball.position().x, cageLength);
}

TEST_F(PracticeJudgeTest, ABallThatCreepsOnIsOutAfterHalfAMinute) {
  throwAtWall(0.005f);
  for (int steps = 0; steps < 30 * 60; ++steps) step();
  EXPECT_EQ(timesPosted(notice::out), 0);
  // The notice has to fall within these 180 steps, between 30 and 33 seconds.
  for (int steps = 0; steps < 3 * 60; ++steps) step();
  EXPECT_EQ(timesPosted(notice::out), 1);
  // Still moving, so it was the time limit that made the call and not rest.
  EXPECT_GT(ball.speed(), 0);
  EXPECT_GT(ball.position().x, cageLength);
}

}  // namespace
