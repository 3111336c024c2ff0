/*
 * Builds the grid of 600 stars with its minimap dots and sends balls through it, checking which
 * stars are caught, what they score and when a milestone is posted. The fixture clears the minimap
 * before it creates the stars, and collect() reports the change in the running count, so catches
 * within a test can follow each other.
 */
#include "hud/CounterCopies.h"
#include "moon/Minimap.h"
#include "moon/MoonLayout.h"
#include "moon/MoonState.h"
#include "moon/StarGrid.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StarGridTest : public StageTest {
 protected:
  StarGridTest() {
    minimap.clear();
    stars.creatStar();
  }

  int collect(Point ball, float radius) {
    const int before = scoreMoonOneTime;
    dispatch([&] { stars.collect(ball, {.box = 400, .distance = radius}); });
    return scoreMoonOneTime - before;
  }

  std::size_t starsLeft() { return stage().child(25)->children().size(); }
  std::size_t dotsLeft() { return stage().child(27)->children().size(); }

  // Declared before the grid, which is constructed from it; members are built in this order.
  Minimap minimap{stage()};
  StarGrid stars{stage(), minimap};
};

TEST_F(StarGridTest, TheBallTakesTheStarsWithinItsReachOnce) {
  EXPECT_EQ(collect({660, 350}, 200), 0) << "too low";
  EXPECT_EQ(collect({559, 450}, 100), 0);
  EXPECT_EQ(collect({560, 450}, 100), 1);
  EXPECT_EQ(collect({660, 450}, 100), 0);
  EXPECT_EQ(collect({3060, 3150}, 1000), 9) << "the box bounds even a huge ball";

  // One star and then nine were taken, at 100 points each, which leaves 590 of 600.
  EXPECT_EQ(scoreMoon, 1000);
  EXPECT_EQ(effects().size(), 10);
  EXPECT_EQ(starsLeft(), 590);
  EXPECT_EQ(dotsLeft(), 590);
  EXPECT_FALSE(stage().child(27)->child(0));
  seconds(0.9f);
  EXPECT_THAT(findAll(picture("starParticle-hd.plist")), IsEmpty());
}

TEST_F(StarGridTest, AMilestoneIsPostedOnceAmongStarsTakenTogether) {
  AstarCounterCopy = 1997;
  collect({3060, 3150}, 300);
  // Five stars carry the count from 1997 to 2002, with a single post among them.
  EXPECT_EQ(AstarCounterCopy, 2002);
  EXPECT_THAT(posts(), ElementsAre("AchieveMentMoon"));
  EXPECT_EQ(lastValue(Kind::post, "AchieveMentMoon"), Event::Value{"STAR1"});
}

TEST_F(StarGridTest, TheFirstMoonHidesStarsButNotTheirDots) {
  stars.removeStar(MoonLayout::grid().places.front().at);
  EXPECT_EQ(starsLeft(), 598);
  stars.removeStar(MoonLayout::ring().places.front().at);
  EXPECT_EQ(starsLeft(), 597);
  EXPECT_EQ(dotsLeft(), 600);
  // A hidden star can no longer be caught.
  for (const Point gone : {Point{3960, 5550}, {3960, 5850}, {6060, 5250}}) {
    EXPECT_EQ(collect(gone, 1), 0);
  }
}

}  // namespace
