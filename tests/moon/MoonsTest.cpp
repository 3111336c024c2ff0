/*
 * Checks moons together with the ball, the physics world, the minimap and the shared score
 * counters. Most tests hang one moon in the path of a pitch and then either fly the ball into it
 * or call touch() directly. The last one checks the positions in the two layouts.
 */
#include "field/PitchedBall.h"
#include "moon/Minimap.h"
#include "moon/MoonState.h"
#include "moon/Moons.h"
#include "shell/Design.h"
#include "shell/Progress.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// At 16:9, where a design unit is lower than it is wide.
class MoonsTest : public StageTest {
 protected:
  MoonsTest() : StageTest(1280, 720) { soundOnOffFlag = 1; }

  /// A small moon in the way of the plainest pitch, which passes (196, 134).
  Moons& hangMoonInThePitch(MoonChain::Rules rules) {
    const MoonPlace place{.at = design::point(196, 134), .radius = 1, .restitution = 1};
    moons.emplace(layer, world, ball, minimap,
                  MoonLayout{.rules = rules, .places = {place}, .size = 1});
    moons->creatMoon();
    ball.launch({0});
    // Clears what the setup caused, so posts() and effects() list only what the test itself brings
    // about.
    forgetEvents();
    return *moons;
  }

  // Gives the pitch 90 steps, about 1.5 s. Contacts are read after each step, once the pictures
  // and the moons have followed the ball.
  bool flyUntilItTouchesTheMoon() {
    for (int step = 0; step < 90; ++step) {
      world.step(0.01666f);
      ball.placePictures();
      moons->approach();
      for (const BodyId body : world.ballContacts()) {
        if (body.role == BodyRole::target) return true;
      }
    }
    return false;
  }

  // The order matters: the world, ball and minimap are built on the layer, and the moons take all
  // four.
  Node& layer = stage().add<Node>({});
  PlayWorld world{layer};
  PitchedBall ball{layer, world, {}};
  Minimap minimap{layer};
  std::optional<Moons> moons;
};

TEST_F(MoonsTest, TheBallMeetsAMoonWhereItIsDrawn) {
  hangMoonInThePitch(MoonChain::Rules::putOut);
  ASSERT_TRUE(flyUntilItTouchesTheMoon());
  const Point gap = ball.position() - moons->firstMoon();
  // Dividing by the factor undoes the flattened height, so the gap can be measured as a circle's.
  // 32 + 16 is the sum of the two radii, which leaves 0 when the rims just touch.
  const float rimToRim = length({gap.x, gap.y / design::yFactor()}) - (32 + 16);
  EXPECT_NEAR(rimToRim, 0, 6) << "the ball moves about that far in a step";
}

TEST_F(MoonsTest, AHitPutsAMoonOutAndGrowsTheBallUntilTheReset) {
  Moons& moons = hangMoonInThePitch(MoonChain::Rules::putOut);
  const float speed = ball.speed();
  moons.touch(0);
  // The moon is dark by now, so this touch is heard as a second effect but adds no points, hit or
  // notice.
  moons.touch(0);
  EXPECT_EQ(scoreMoon, 1000);
  EXPECT_EQ(moonHitTotalNumber, 1);
  EXPECT_THAT(posts(), ElementsAre("moonHit"));
  EXPECT_THAT(effects(), ElementsAre("A7.ogg", "A7.ogg"));
  EXPECT_EQ(ball.radius(), 1);
  EXPECT_EQ(ball.speed(), speed);
  EXPECT_EQ(findAll(picture("ballFace-hd.png")).back()->scale(), Scale(1));
  EXPECT_EQ(moons.pickupRadius(), 69);
  EXPECT_TRUE(sees(picture("moondark.png")));
  EXPECT_TRUE(sees(text("+1000")));

  // Long enough for the label and the particles to go, while the moon itself stays dark until
  // reset().
  seconds(1.1f);
  EXPECT_THAT(findAll(text("+1000")), IsEmpty());
  EXPECT_THAT(findAll(picture("batting3_FullandMoon-hd.plist")), IsEmpty());
  moons.touch(0);
  EXPECT_EQ(scoreMoon, 1000) << "time does not light it again";

  moons.reset();
  EXPECT_TRUE(sees(picture("moon.png")));
  EXPECT_EQ(moons.pickupRadius(), 100);
}

TEST_F(MoonsTest, ASwitchedMoonCanBeSwitchedBackAfterATenthOfASecond) {
  Moons& moons = hangMoonInThePitch(MoonChain::Rules::switchOver);
  moons.touch(0);
  frames(5);
  // Five frames of a sixtieth make 0.083 s, too soon, so the moon stays lit. The two further
  // frames below bring it to 0.117 s.
  moons.touch(0);
  EXPECT_TRUE(sees(picture("moon.png")));
  EXPECT_EQ(moonOnTotalNum, 1);

  frames(2);
  moons.touch(0);
  EXPECT_TRUE(sees(picture("moondark.png")));
  EXPECT_EQ(moonOnTotalNum, 0);
  EXPECT_EQ(moonHitTotalNumber, 2);
  // 500 + 100 for switching on, then -500 + 100 for switching off, leaves 200. The touch that came
  // too soon counts nowhere.
  EXPECT_EQ(scoreMoon, 200);
  EXPECT_THAT(posts(), ElementsAre("moonOnNum", "moonOnNum"));
}

TEST_F(MoonsTest, TheGridFollowsTheWindowsHeightAndTheRingDoesNot) {
  const MoonLayout grid = MoonLayout::grid();
  // The heights are 5700 and 1200 times 0.84375, which is the window's 9/16 divided by 2/3.
  EXPECT_EQ(grid.places.front().at, (Point{4035, 4809.375f}));
  EXPECT_EQ(grid.places.back().at, (Point{10035, 1012.5f}));

  const MoonLayout ring = MoonLayout::ring();
  ASSERT_EQ(ring.places.size(), 11);
  for (const MoonPlace& place : ring.places) {
    EXPECT_NEAR(distance(place.at, {6035, 3050}), 2250, 0.01);
    // That point lies on the circle too. Moons a twelfth of a turn away from it are about 1165
    // off, so 1000 excludes a moon at the gap but allows its neighbours.
    EXPECT_GT(distance(place.at, {4086, 1925}), 1000) << "the gap is at eight o'clock";
  }
  // Unlike the ring's moons, the marker does follow the height: 1925 x 0.84375 = 1624.21875.
  EXPECT_EQ(ring.inMarker->y, 1624.21875f);
}

}  // namespace
