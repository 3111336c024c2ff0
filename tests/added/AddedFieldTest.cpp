/*
 * Pins down the data of the added modes: their pitch scripts, courses, targets and reach. The
 * expected numbers are written out rather than computed, so a change to the data of a tested mode
 * has to be repeated here on purpose.
 */
#include <set>

#include "added/AddedMode.h"
#include "shell/Session.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class AddedFieldTest : public StageTest {};

TEST_F(AddedFieldTest, EachScriptHasItsLengthAndItsOwnPitchTypes) {
  struct Case {
    int mode, pitches, lastCycle, types;
  };
  for (const auto& [number, pitches, lastCycle, types] : {Case{mode::total, 117, 51, 42},
                                                          {mode::faster, 18, 3, 8},
                                                          {mode::bunt, 45, 12, 5},
                                                          {mode::giant, 18, 3, 15},
                                                          {mode::cutter, 57, 12, 10}}) {
    const PitchWindow window = describeAddedMode(number).pitches;
    // Keeps repeated codes, so that its size is the number of pitches in the whole script.
    std::multiset<int> codes;
    for (const BallCycleInfo& cycle : window) {
      for (const PitchSet& set : cycle.sets) codes.insert(set.begin(), set.end());
    }
    EXPECT_EQ(codes.size(), pitches) << number;
    EXPECT_EQ(window.back().pitchCount(), lastCycle) << number;
    // Erasing by value removes each pitch with this code, which is left out of the types. The 42
    // in the first row above is a count of types and has nothing to do with it.
    codes.erase(42);
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), types) << number;
  }
}

TEST_F(AddedFieldTest, TheTownIsRearrangedAndTurnsSolidEvenlyAroundEachObject) {
  const auto placed = [](int number, int tag) {
    const CourseLayout course = describeAddedMode(number).course;
    // Finds the first object with the tag. The result is used unchecked, so the tag must exist in
    // that course.
    const CourseObject& object = *std::ranges::find(course, tag, &CourseObject::tag);
    return std::array{object.window.from, object.at.x, object.window.to};
  };
  // The window reaches equally far both ways: 5522 - 5166 and 5878 - 5522 are both 356.
  EXPECT_THAT(placed(mode::total, 88), ElementsAre(5166, 5522, 5878));
  EXPECT_THAT(placed(mode::total, 98), ElementsAre(15644, 16000, 16356));
  EXPECT_THAT(placed(mode::faster, 88), ElementsAre(12144, 12500, 12856));
  EXPECT_THAT(placed(mode::giant, 57), ElementsAre(20500, 20900, 21300));
  EXPECT_THAT(placed(mode::cutter, 56), ElementsAre(8456, 8756, 9056));
  // The one uneven window here, with 300 before the object and 700 after it.
  EXPECT_THAT(placed(mode::cutter, 52), ElementsAre(3500, 3800, 4500));
}

TEST_F(AddedFieldTest, EachSkyHoldsItsOwnTargetsAtTheirOwnWorth) {
  using Census = std::map<std::pair<TargetKind, int>, int>;
  const auto census = [](const TargetPlan& plan) {
    Census counts;
    // Counting by kind and worth together keeps balloons of 50 and of 75 points apart. A new pair
    // starts from zero.
    for (const Target& target : plan.layOut()) ++counts[{target.kind, plan.points(target)}];
    return counts;
  };
  using enum TargetKind;
  // Shared by two modes, which must therefore agree on all 328 targets.
  const Census town{{{star, 50}, 24}, {{balloon, 50}, 264}, {{balloon, 75}, 40}};
  EXPECT_EQ(census(buntTargets()), (Census{{{balloon, 50}, 10}}));
  EXPECT_EQ(census(totalTargets()), town);
  EXPECT_EQ(census(fasterTargets()), town);
  EXPECT_EQ(census(giantTargets()), (Census{{{star, 50}, 24}, {{balloon, 300}, 40}}));
  EXPECT_EQ(census(cutterTargets()), (Census{{{star, 50}, 24}, {{bat, 100}, 40}}));

  // The second wave goes on at 360 degrees, where the first has left off.
  const std::vector<Target> waves = totalTargets().layOutSky();
  // The sine is 0 at 360 degrees, so the second wave starts at the middle height of 1000.
  EXPECT_NEAR(waves[132].at.y, 1000, 0.01);
  // 0.34202 is the sine of 20 degrees, so two targets further on the height is about 897.4.
  EXPECT_NEAR(waves[134].at.y, 1000 - 300 * 0.34202, 0.01);
}

TEST_F(AddedFieldTest, BatsAreCutAheadOfTheBallAndGiantBalloonsPopFromAfar) {
  struct Case {
    TargetPlan plan;
    TargetKind kind;
    Point gap;
    bool reached;
  };
  using enum TargetKind;
  // The gap is the target's place minus the ball's. The bat rows probe both sides of the limits:
  // 160 ahead is reached and 161 is not, 40 behind is reached and 41 is not. The gap of 80 by 80
  // is about 113 long, too far for a star, though the last row shows that 100 is still within its
  // reach.
  for (const auto& [plan, kind, gap, reached] : {Case{cutterTargets(), bat, {160, 190}, true},
                                                 {cutterTargets(), bat, {161, 0}, false},
                                                 {cutterTargets(), bat, {-40, -190}, true},
                                                 {cutterTargets(), bat, {-41, 0}, false},
                                                 {cutterTargets(), star, {51, 0}, false},
                                                 {giantTargets(), balloon, {80, 80}, true},
                                                 {giantTargets(), star, {80, 80}, false},
                                                 {giantTargets(), star, {100, 0}, true}}) {
    const Point ball{1000, 1000};
    EXPECT_EQ(plan.reaches(ball, {.kind = kind, .at = ball + gap}), reached) << gap.x;
  }
}

}  // namespace
