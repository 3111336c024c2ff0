/*
 * Drives the swing tracker with finger positions and ball positions, then checks whether a bat
 * appears, where it stands and how fast it is. A stroke is made by resting the finger at its
 * start, moving it to its end and tracking one ball. The tracker is built on the flight state, the
 * bat's build and the previous swing speed held by the fixture, so tests steer it by changing
 * those. The last two tests cover the bat's growth by level and the power worked out from a swing.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "field/BatBuild.h"
#include "field/SwingTracker.h"

using engine::Point;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

class SwingTest : public testing::Test {
 protected:
  static constexpr Point farBall{480, 150};

  SwingTracker::Outcome step(Point ball) { return swings.track(ball, {}); }

  /// Rests the finger at the start of a stroke until nothing of its arrival is remembered.
  void restAt(Point point) {
    // A fresh flight state lets the tracker accept a swing again, as one pitch allows a single
    // swing.
    flight = {};
    swings.fingerAt(point);
    step(farBall);
    step(farBall);
  }

  std::optional<Swing> stroke(Point from, Point to, Point ball) {
    restAt(from);
    swings.fingerAt(to);
    return step(ball).swing;
  }

  FlightState flight;
  BatBuild bat = BatBuild::forLevels(1, 1);
  float prevSwingSpeed = 0;
  SwingTracker swings{flight, bat, prevSwingSpeed};
};

// Each line passes through (150, 150) with slope 1 or -1, so offset is the ball's height above it.
// For offset 10 the rising line is bent to slope 4/3 and the falling one to -0.25. The bat is set
// back from the ball by 32 on a rising line and 28 on a falling one. Speed is the stroke's length,
// the root of 100² + 100², about 141.42.
TEST_F(SwingTest, TheBallsZoneBendsTheLineAlongWhichTheBatIsSetBack) {
  struct Case {
    float offset;
    SwingZone zone;
    float rising, falling;
  };
  using enum SwingZone;
  for (const auto& [offset, zone, rising, falling] : {Case{5, centre, 1, 1},
                                                      {-5, centre, 1, 1},
                                                      {10, above, 4.f / 3, 0.25},
                                                      {15, wellAbove, 2, 0.5},
                                                      {20, farAbove, 4, 0.75},
                                                      {-10, below, 0.75, 4.f / 3},
                                                      {-15, wellBelow, 0.5, 2},
                                                      {-20, farBelow, 0.25, 4}}) {
    const Point ball{150, 150 + offset};
    for (const auto& [rise, slope, reach] : {std::tuple{50.f, rising, 32}, {-50.f, -falling, 28}}) {
      SCOPED_TRACE(testing::Message() << offset << " from a line of slope " << rise / 50);
      const auto swing = stroke({100, 150 - rise}, {200, 150 + rise}, ball);
      ASSERT_TRUE(swing);
      EXPECT_EQ(swings.swingZone(), zone);
      const Point back = ball - swing->point;
      EXPECT_NEAR(std::hypot(back.x, back.y), reach, 0.001);
      EXPECT_NEAR(back.y / back.x, slope, 0.001);
      EXPECT_NEAR(swing->speed, 141.42, 0.01);
    }
  }
}

TEST_F(SwingTest, StrokesThatMakeNoBat) {
  // The line is at height 150 below this ball, which is 20.5 above it, just past the novice band
  // of 20.
  EXPECT_FALSE(stroke({100, 100}, {200, 200}, {150, 170.5})) << "outside the band";
  EXPECT_FALSE(stroke({100, 100}, {140, 140}, {191, 191})) << "short of the ball";
  EXPECT_FALSE(stroke({100, 150}, {200, 150}, {150, 150})) << "horizontal";
  EXPECT_FALSE(stroke({150, 50}, {150, 250}, {150, 150})) << "vertical";
  // The ball lies exactly on this line, so its place on the field is what rules the swing out.
  EXPECT_FALSE(stroke({200, 90}, {300, 190}, {260, 150})) << "beyond the dotted line";

  ASSERT_TRUE(stroke({100, 100}, {200, 200}, {150, 150}));
  // Moves the finger without restAt, which would reset the flight and permit another swing.
  swings.fingerAt({100, 100});
  step(farBall);
  swings.fingerAt({200, 200});
  EXPECT_FALSE(step({150, 150}).swing) << "second swing at one pitch";
}

// Both strokes measure 160 by 120, so 200 long, and average to 250 with the previous 300. The
// rising line must bring that down into 150 to 219. The falling line caps the 200 first and then
// averages, so 250 stands.
TEST_F(SwingTest, ARisingLineAveragesBeforeTheCapAndAFallingLineAfterIt) {
  restAt({60, 90});
  prevSwingSpeed = 300;
  swings.fingerAt({220, 210});
  EXPECT_THAT(step({140, 150}).swing->speed, AllOf(Ge(150), Le(219)));

  restAt({60, 210});
  prevSwingSpeed = 300;
  swings.fingerAt({220, 90});
  EXPECT_EQ(step({140, 150}).swing->speed, 250);
}

TEST_F(SwingTest, AFingerThatComesDownOnTheBallIsABatWithoutSpeed) {
  swings.fingerLifted({50, 50}, false);
  // With one position known there is no line to set the bat back along, so it stands at the finger
  // itself.
  swings.fingerAt({130, 140});
  const auto swing = step({150, 150}).swing;
  ASSERT_TRUE(swing);
  EXPECT_EQ(swing->point, (Point{130, 140}));
  EXPECT_EQ(swing->speed, 0);
}

TEST_F(SwingTest, ADownwardDragChopsAtABallItNeverReaches) {
  // The ball is on the extended line but 140 further right. A rising stroke that stops 51 short
  // makes no bat, while this falling one does, with speed 0.
  const auto swing = stroke({40, 260}, {60, 240}, {200, 100});
  ASSERT_TRUE(swing);
  EXPECT_EQ(swing->speed, 0);
}

TEST_F(SwingTest, ALiftGivesARisingLineOneMoreChanceAndThenMisses) {
  struct Case {
    Point from, to;
    bool strikes;
  };
  // The first and third strokes are equally long, about 184, but the third falls and gets no
  // second chance. The second rises along the same line as the first, but its length of about 141
  // is not enough.
  for (const auto& [from, to, strikes] : {Case{{100, 100}, {230, 230}, true},
                                          {{100, 100}, {200, 200}, false},
                                          {{100, 200}, {230, 70}, false}}) {
    ASSERT_FALSE(stroke(from, to, farBall));
    swings.fingerLifted(to, true);
    const auto release = step({150, 150});
    EXPECT_FALSE(release.missed);
    ASSERT_EQ(release.swing.has_value(), strikes);
    if (strikes) {
      EXPECT_THAT(release.swing->speed, AllOf(Ge(120), Le(189)));
    }
    // A failed release is reported as a miss one step later, and once: the step after that is
    // quiet again.
    EXPECT_EQ(step({145, 150}).missed, !strikes);
    EXPECT_FALSE(step({140, 150}).missed);
  }
}

TEST(BatBuild, GrowsByRepeatedAddition) {
  const BatBuild novice = BatBuild::forLevels(1, 1);
  EXPECT_EQ(novice.battReach, 32);
  EXPECT_EQ(novice.swingBand, 20);
  const BatBuild tenth = BatBuild::forLevels(10, 10);
  // Compared exactly, because the rounding left by adding level after level is part of the value.
  // A single multiplication could give 0.5625 instead.
  EXPECT_EQ(tenth.battRadius, 0.5624999f);
  EXPECT_EQ(tenth.powerFactor, 1.2249998f);
}

TEST(SwingPower, MakesUpForThePitch) {
  struct Case {
    float finger;
    int type;
    float ball, power;
  };
  for (const auto& [finger, type, ball, power] : {Case{0, 0, 9, 0.6667},
                                                  {150, 3, 15, 2.8916},
                                                  {150, 73, 15, 2.8916},
                                                  {150, 25, 15, 2.4096},
                                                  {100, 0, 6, 5.7471},
                                                  {32, 16, 9, 3.4667},
                                                  {32, 19, 9, 3.7333},
                                                  {32, 22, 6, 3.2},
                                                  {32, 0, 0, 2.6667}}) {
    // Types 3 and 73 get 2.8916 where type 25 gets 2.4096 from the same finger and ball, a fifth
    // more. The row with ball 0 checks that the power stays finite.
    EXPECT_NEAR(swingPowerOf(finger, type, ball, 1), power, 0.0001) << type;
    EXPECT_NEAR(swingPowerOf(finger, type, ball, 2), 2 * power, 0.0002) << type;
  }
}

}  // namespace
