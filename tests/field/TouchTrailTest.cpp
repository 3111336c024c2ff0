/*
 * Covers the ribbon drawn behind a moving finger, first as bare geometry and then through the
 * layer that turns touches into trails. Touches begin, extend and release a trail, while passing
 * time shortens it. A trail node can therefore be empty and still exist.
 */
#include "field/BladeTrail.h"
#include "field/TouchTrailLayer.h"
#include "shell/Session.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

class TouchTrailTest : public StageTest {
 protected:
  BladeTrail& trail() { return *find<BladeTrail>(); }
  std::size_t trails() { return findAll(ofClass("BladeTrail")).size(); }

  TouchTrailLayer& layer = stage().add<TouchTrailLayer>({});
};

TEST_F(TouchTrailTest, AMoveIsCutIntoShortStepsAndOnlyTheNewestFiftyPointsStay) {
  const struct {
    float move;
    // A ribbon of n points has 2n - 2 vertices: one at each tip and two at each point between. A
    // move of 35 becomes four steps, so five points and 8 vertices; fifty points give 98. A move
    // of 9.9 is too short to draw.
    std::size_t vertices;
  } cases[] = {{9.9f, 0}, {10, 4}, {35, 8}, {900, 98}};
  for (const auto& c : cases) {
    BladeTrail ribbon("streak-hd.png", 4, 50);
    ribbon.push({0, 0});
    ribbon.push({c.move, 0});
    EXPECT_EQ(ribbon.vertices().size(), c.vertices) << c.move;
  }
}

TEST_F(TouchTrailTest, TheRibbonTapersFromTheFingerToItsTail) {
  down({100, 100});
  move({100, 124});
  const StripPoint expected[] = {{{100, 124}, {0, 0.5f}}, {{103, 116}, {0.25f, 1}},
                                 {{97, 116}, {0.25f, 0}}, {{102, 108}, {0.5f, 1}},
                                 {{98, 108}, {0.5f, 0}},  {{100, 100}, {0.75f, 0.5f}}};
  ASSERT_EQ(trail().vertices().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_LT(distance(trail().vertices()[i].at, expected[i].at), 0.001f) << i;
    EXPECT_EQ(trail().vertices()[i].inPicture, expected[i].inPicture) << i;
  }
}

TEST_F(TouchTrailTest, TheHeadStaysUnderTheFingerOnAScaledLayer) {
  layer.setScale(2);
  down({100, 100});
  move({200, 150});
  // Vertices are in the trail's own space, so the layer's scale must be undone when they are
  // stored.
  EXPECT_LT(distance(trail().toScreen().apply(trail().vertices()[0].at), {200, 150}), 0.001f);
}

TEST_F(TouchTrailTest, ATrailDrainsUnderAStillFingerButGoesOnlyOnceItLifts) {
  down({100, 100});
  move({200, 100});
  seconds(1);
  ASSERT_EQ(trails(), 1);
  EXPECT_TRUE(trail().vertices().empty());
  up({200, 100});
  frames(3);
  EXPECT_EQ(trails(), 0);
}

TEST_F(TouchTrailTest, EachFingerHasItsOwnTrailAndNewOnesTurnGolden) {
  layer.touchBegan({.finger = 1});
  goldGetCompleteFlag = true;
  layer.touchBegan({.finger = 2});
  // Finger 3 moves without having begun, so it gets no trail and the counts stay at one each.
  layer.touchMoved({.finger = 3});
  EXPECT_EQ(findAll(picture("streak-hd.png")).size(), 1);
  EXPECT_EQ(findAll(picture("streak-gold-hd.png")).size(), 1);
}

}  // namespace
