/*
 * Cuts and refills a life bar and reads the outcome from the stage: where its tip stands, whether
 * the red tip blinks, and where sparks appear. The checks sit on both sides of each mark, since
 * the bar behaves differently just above and just below it.
 */
#include "classic/LifeBar.h"

#include "support/StageTest.h"

namespace {

struct LifeBarTest : StageTest {
  LifeBar& bar = stage().add<LifeBar>({});

  float tipX() { return findAll(picture("tbar7-hd.png")).front()->position().x; }

  /// Whether the red tip shows at any time within one blink.
  bool blinks() {
    bool seen = false;
    for (int frame = 0; frame < 15; ++frame) {
      // The red tip is hidden for part of a blink, so a single look could miss it.
      frames(1);
      seen |= sees(picture("tbar5-hd.png"));
    }
    return seen;
  }
};

TEST_F(LifeBarTest, HundredPointsGiveBackEightUnitsButNeverMoreThanFull) {
  EXPECT_EQ(tipX(), 470);
  bar.cut(100);
  EXPECT_EQ(tipX(), 369);
  bar.refill(250);
  // A refill of 250 points gives 250 * 8 / 100 = 20 units, from 369 to 389. The next would give
  // 400 and stops at 469.
  EXPECT_EQ(tipX(), 389);
  bar.refill(5000);
  EXPECT_EQ(tipX(), 469);
}

TEST_F(LifeBarTest, IsLowFromTheChanceMarkDownToTheEmptyMarkBothIncluded) {
  const struct {
    float tip;
    bool low;
    bool empty;
  } cases[] = {{141, false, false}, {140, true, false}, {-8, true, false}, {-9, false, true}};
  for (const auto& c : cases) {
    bar.reset();
    // A bar that has been reset has its tip at 469, so this cut puts it exactly on the case's
    // value.
    bar.cut(469 - c.tip);
    EXPECT_EQ(bar.isLow(), c.low) << c.tip;
    EXPECT_EQ(bar.isEmpty(), c.empty) << c.tip;
  }
}

TEST_F(LifeBarTest, BlinksFromBelowTheWarningMarkUntilItIsAboveIt) {
  // The tip goes to 230, then 222, where blinking starts. Back at 230 it still blinks, and at 238
  // it stops, so the two limits differ.
  bar.cut(239);
  EXPECT_FALSE(blinks());
  bar.cut(8);
  EXPECT_TRUE(blinks());
  bar.refill(100);
  EXPECT_TRUE(blinks());
  bar.refill(100);
  EXPECT_FALSE(blinks());

  bar.cut(100);
  bar.reset();
  EXPECT_FALSE(blinks());
}

TEST_F(LifeBarTest, SparksRunFromTheOldEndToTheNewOne) {
  bar.cut(32);
  frames(10);
  std::vector<float> sparks;
  for (auto* spark : findAll(picture("lifebarGaru2-hd.plist"))) {
    sparks.push_back(spark->position().x);
  }
  // One spark every 10 units over the 32 that were cut.
  EXPECT_THAT(sparks, testing::ElementsAre(470, 460, 450, 440));
  seconds(0.3f);
  EXPECT_TRUE(findAll(picture("lifebarGaru2-hd.plist")).empty());
}

}  // namespace
