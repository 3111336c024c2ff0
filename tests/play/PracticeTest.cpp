/*
 * Plays batting practice through simulated touches and frames, and judges it by the score text,
 * the sounds, the posted notices and the position of the ball. A test enters the training screen,
 * chooses pitch families with practise, throws and swings through batter, and leaves by the back
 * icon or by retry. The two ways out differ: the back icon keeps the chosen families, while retry
 * clears them. Recorded events pile up until forgetEvents, so a test calls it just before the
 * stretch whose sounds or posts it counts.
 */
#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "shell/Design.h"
#include "support/TrainingTest.h"

using engine::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const NodeQuery ballFace = picture("ballFace-hd.png") && tagged(9);
const NodeQuery ballOverlay = picture("ball00-hd.png");

class PracticeTest : public TrainingTest {
 protected:
  // A pitch flies towards smaller x, so this stops at the first step that finds the ball past the
  // mark. The ball is tested first because there may be none, and then there is no x to read.
  void waitForBallLeftOf(float x) {
    runUntil([&] { return batter.ball() && batter.ball()->x < x; });
  }

  /// Lets the lobs go by until the flatter of the two plain pitches is on its way.
  void pitchFlatPlainBall() {
    // The x right after the throw tells the two pitches apart. Above 486 it is a lob, which is
    // left to run out before the next throw; otherwise the loop ends with the wanted ball still in
    // flight, so the caller must act on it at once.
    for (batter.pitch(); batter.ball()->x > 486; batter.pitch()) batter.waitForNextPitch();
  }
};

// The parameter is the window height, which the test puts into the settings before it enters the
// training.
class PracticeAtEveryHeight : public PracticeTest, public testing::WithParamInterface<int> {};

TEST_P(PracticeAtEveryHeight, EachFamilyCanBeChosenAndHit) {
  settings.height = GetParam();
  enterTraining();
  for (int index = 0; index < 10; ++index) {
    SCOPED_TRACE(index);
    const PitchFamily family{index};
    practise({family});
    EXPECT_TRUE(sees(text("0 / 0")));
    for (int pitch = 1; pitch <= 3; ++pitch) {
      batter.pitch();
      batter.swing({.degrees = 25});
      ASSERT_TRUE(sees(ballFace));
      EXPECT_EQ(find(ballFace)->content().rect, familyCell(family));
      // Each swing must be a hit: three pitches make "3 / 3", and a single miss would leave the
      // first number behind.
      batter.waitForNextPitch();
    }
    EXPECT_TRUE(sees(text("3 / 3"))) << testing::PrintToString(texts());
    pressBackIcon();
    seconds(1);
    ASSERT_TRUE(selectionIsHome());
    // The back icon keeps the choice, so the family has to be switched off by hand. Otherwise the
    // next round would practise two families and the ball face could be the wrong one.
    toggle(family);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, PracticeAtEveryHeight, testing::Values(540, 600, 640));

TEST_F(PracticeTest, APitchComesASecondAfterThePressAndALongHitCountsAtOnce) {
  enterTraining();
  practise();
  EXPECT_THAT(findAll(picture("dot-hd.png")), SizeIs(15));
  EXPECT_FALSE(backButtonShows());

  batter.pressPitchButton();
  // The light turns red on frame 30 and the pitch is counted on frame 60, one second at 60 frames
  // a second. Stopping at 29 and then stepping one frame pins both moments exactly.
  frames(29);
  EXPECT_TRUE(sees(picture("lightg-hd.png")));
  frames(1);
  EXPECT_TRUE(sees(picture("lightr-hd.png")));
  frames(29);
  EXPECT_TRUE(sees(text("0 / 0")));
  frames(1);
  EXPECT_TRUE(sees(text("0 / 1")));

  batter.swing();
  // The hit is counted and the button is back as soon as the notice is posted; the green light
  // follows one frame later.
  runUntilPosted("ballCountHitIncre");
  EXPECT_TRUE(sees(text("1 / 1")));
  EXPECT_TRUE(sees(pitchButton));
  frames(1);
  EXPECT_TRUE(sees(picture("lightg-hd.png")));
  EXPECT_THAT(effects(),
              ElementsAre("pitchAndEye.ogg", "redRamp.ogg", "ballStartSound.ogg", "A1.ogg"));
}

TEST_F(PracticeTest, APitchLeftAloneOrMissedIsOneOut) {
  enterTraining();
  practise();
  pitchFlatPlainBall();
  // Drops the sounds of the throw, so that the list below holds only what the ball does after it.
  forgetEvents();
  waitForBallLeftOf(20);
  runUntil([&] { return timesPosted("out") == 1; });
  EXPECT_THAT(effects(), ElementsAre("B1.ogg")) << "its bounce goes unheard";
  frames(31);
  EXPECT_TRUE(sees(text("OUT!")));
  // With the 31 frames above, 91 frames have passed since the out and the button must still be
  // away. It then has 0.2 seconds to appear.
  frames(60);
  EXPECT_FALSE(sees(pitchButton));
  runUntilSeen(pitchButton, 0.2f);

  retry();
  seconds(0.2f);
  practise({PitchFamily::fastball, PitchFamily::dropping, PitchFamily::slowAndFast});
  // A round holds one swing that misses and one pitch left alone, hence two outs: round 3 ends at
  // "0 / 6" and round 6 at "0 / 12".
  for (int round = 1; round <= 6; ++round) {
    batter.miss();
    batter.leave();
    EXPECT_EQ(timesPosted("out"), 2 * round);
    EXPECT_TRUE(sees(text(fmt::format("0 / {}", 2 * round))));
  }
}

TEST_F(PracticeTest, ANinjaHasNoGlossAndItsDecoysKeepTheirDistanceInALowWindow) {
  settings.height = 540;
  enterTraining();
  practise({PitchFamily::ninja});
  batter.pitch();
  waitForBallLeftOf(280);
  EXPECT_THAT(findAll(ballOverlay), IsEmpty());
  std::vector<float> heights;
  for (const engine::Node* face : findAll(ballFace)) heights.push_back(face->position().y);
  // This has to stop the test on a wrong count, because the maximum and minimum below need at
  // least one height.
  ASSERT_THAT(heights, SizeIs(3));
  EXPECT_NEAR(std::ranges::max(heights) - std::ranges::min(heights), 60, 0.01);
  EXPECT_EQ(findAll(ballFace).back()->opacity(), 80);
  // The swing removes the decoys, so only one of the three faces is left.
  batter.swing();
  EXPECT_THAT(findAll(ballFace), SizeIs(1));
}

TEST_F(PracticeTest, ASteepSwingIsFlattenedOnlyForRisingAndSPitches) {
  enterTraining();
  for (const auto family : {PitchFamily::fastball, PitchFamily::rising, PitchFamily::sBall}) {
    practise({family});
    batter.pitch();
    batter.swing({.degrees = 50});
    const Point start = *batter.ball();
    frames(1);
    // The way covered in one frame gives the direction of flight. At 50 degrees y outgrows x, by
    // about 1.19 to 1, so a y smaller than x means that the swing was flattened.
    const Point pace = *batter.ball() - start;
    EXPECT_EQ(pace.y < pace.x, family != PitchFamily::fastball) << pace.x << ", " << pace.y;
    // Clears the family, so that the next round practises its own alone.
    retry();
    seconds(0.2f);
  }
}

TEST_F(PracticeTest, ASlowDeviceKeepsThePaceOfAPitch) {
  enterTraining();
  practise({PitchFamily::fastball});
  batter.pitch();
  const float start = batter.ball()->x;
  frames(3);
  const float afterThreeFrames = batter.ball()->x;
  // One step of 0.05 seconds lasts as long as three frames of 1/60, so the ball must cover the
  // same distance again.
  engine::director().advance(0.05f);
  EXPECT_NEAR(afterThreeFrames - batter.ball()->x, start - afterThreeFrames, 0.01);
}

TEST_F(PracticeTest, ABallThatSpinsBackIntoTheCageIsOut) {
  enterTraining();
  practise();
  pitchFlatPlainBall();
  waitForBallLeftOf(270);
  forgetEvents();
  // The touch starts 36 left of and 30 below the place the ball reaches one frame later. The two
  // checks after it prove that the ball is there; if the pitch changed, they would fail before the
  // results of the bounce do.
  down({264.4f - 36, 166.7f - 30});
  frames(1);
  up({264.4f - 36, 166.7f - 30});
  EXPECT_NEAR(batter.ball()->x, 264.4, 0.1);
  EXPECT_NEAR(batter.ball()->y, 166.7, 0.1);

  // The ball is at 305 when the second sound comes and at 245 when the out is posted, which shows
  // that it turned round in between.
  runUntil([&] { return effects().size() == 2; });
  EXPECT_NEAR(batter.ball()->x, 305, 1);
  runUntilPosted("out", 60);
  EXPECT_NEAR(batter.ball()->x, 245, 1);
  batter.waitForNextPitch();
  EXPECT_THAT(effects(), ElementsAre("A1.ogg", "traningGround.ogg", "B1.ogg"));
}

TEST_F(PracticeTest, ABallThatLeavesAfterItsOutDoesNotBringTheButtonBackEarly) {
  enterTraining();
  practise();
  pitchFlatPlainBall();
  waitForBallLeftOf(170);
  forgetEvents();
  // A hard chop into the floor of the cage.
  const Point ball = *batter.ball();
  down(ball + Point{-75, 30});
  frames(2);
  move(ball + Point{27, -34.6f});
  runUntilPosted("out");
  runUntil([&] { return !batter.ball() || batter.ball()->x > 495; });
  // The wait also ends if the ball vanishes, so this makes sure that it ended by passing 495. The
  // ball then goes one frame later, after its out has already been posted.
  ASSERT_TRUE(batter.ball()) << "it has bounced off the screen";
  frames(1);
  EXPECT_FALSE(batter.ball());

  EXPECT_FALSE(sees(pitchButton));
  EXPECT_EQ(timesPosted("ballCountHitIncre"), 0);
  runUntilPosted("pitchVisible");
  EXPECT_TRUE(sees(pitchButton));
}

TEST_F(PracticeTest, TheBackIconAndRetryCallOffAComingPitch) {
  enterTraining();
  for (const bool retried : {false, true}) {
    // The light changes after half a second and the pitch comes after one, so the two waits call
    // it off once under each light.
    for (const float wait : {0.2f, 0.6f}) {
      practise();
      batter.pressPitchButton();
      seconds(wait);
      retried ? retry() : pressBackIcon();
      runUntilSeen(text("PLAY"));
      forgetEvents();
      tap(text("PLAY"));
      // Longer than the second a pitch needs, so one that was still pending would be heard here.
      seconds(1.5f);
      EXPECT_THAT(effects(), ElementsAre("D1.ogg"));
      EXPECT_TRUE(sees(pitchButton));
      pressBackIcon();
      seconds(1);
    }
  }
}

TEST_F(PracticeTest, ABallLeftBehindDoesNotReachTheNextPractice) {
  enterTraining();
  for (const bool batted : {true, false}) {
    practise();
    batter.pitch();
    if (batted) batter.swing();
    pressBackIcon();
    seconds(3);
    // The old ball must still be there after three seconds, or the checks after the next practise
    // would prove nothing.
    ASSERT_TRUE(batter.ball());
    practise();
    EXPECT_FALSE(batter.ball());
    EXPECT_THAT(findAll(ballOverlay), IsEmpty());
    EXPECT_TRUE(sees(text("0 / 0")));
    batter.hit();
    EXPECT_TRUE(sees(text("1 / 1")));
    EXPECT_EQ(timesPosted("out"), 0);
    pressBackIcon();
    seconds(1);
  }
}

TEST_F(PracticeTest, TheBackIconKeepsTheChoiceAndRetryClearsIt) {
  // A family is on when its lock is hidden. Tags count from 1 and families from 0, so families 1
  // and 9 appear as 2 and 10.
  const auto switchedOn = [&] {
    std::vector<int> tags;
    for (const engine::Node* lock : findAll(picture("ball-btlock-hd.png"))) {
      if (!lock->visible()) tags.push_back(*lock->tag());
    }
    return tags;
  };
  enterTraining();
  pressBackIcon();
  EXPECT_THAT(effects(), IsEmpty()) << "there is no practice to end";
  // Family 4 is toggled twice and so ends up off.
  for (const int index : {1, 4, 9, 4}) toggle(PitchFamily{index});
  pressPlay();
  frames(5);
  pressBackIcon();
  seconds(1.2f);
  EXPECT_THAT(switchedOn(), ElementsAre(2, 10));
  EXPECT_TRUE(selectionIsHome());
  EXPECT_TRUE(backButtonShows());
  EXPECT_EQ(findAll(backIcon).front()->opacity(), 0);
  EXPECT_THAT(findAll(picture("dot-hd.png")), IsEmpty());

  practise();
  EXPECT_EQ(findAll(pitchButton).size(), 1u);
  EXPECT_TRUE(sees(picture("lightg-hd.png")));
  batter.pitch();
  retry();
  seconds(0.2f);
  EXPECT_THAT(switchedOn(), IsEmpty());
  EXPECT_THAT(texts(), ElementsAre("TRAINING", "PLAY"));
  EXPECT_TRUE(backButtonShows());
  EXPECT_FALSE(batter.ball());
  EXPECT_FALSE(sees(pitchButton));
  EXPECT_FALSE(sees(picture("lightg-hd.png")));
}

TEST_F(PracticeTest, ARetryDuringEitherSlideBringsTheSelectionScreenHome) {
  enterTraining();
  for (const bool returning : {false, true}) {
    pressPlay();
    if (returning) {
      seconds(1);
      pressBackIcon();
    }
    // Stops a tenth of a second into the slide: the way out on the first pass, the way back on the
    // second.
    seconds(0.1f);
    retry();
    seconds(1);
    EXPECT_TRUE(selectionIsHome()) << returning;
  }
}

TEST_F(PracticeTest, APauseHoldsTheBallAndShowsNoAdvert) {
  enterTraining();
  practise();
  batter.pitch();
  const Point ball = *batter.ball();
  forgetEvents();
  pause();
  seconds(1);
  // No ball at all would also differ from the saved point, so this checks both that it is there
  // and that it has not moved.
  EXPECT_EQ(batter.ball(), ball);
  EXPECT_FALSE(sees(backIcon));
  EXPECT_THAT(hostCalls(), IsEmpty());

  tap(text("RESUME"));
  EXPECT_THAT(hostCalls(), ElementsAre("hideAdmobJNI"));
  EXPECT_TRUE(sees(backIcon));
  batter.swing();
  batter.waitForNextPitch();
  EXPECT_TRUE(sees(text("1 / 1")));
}

TEST_F(PracticeTest, AnOutOfTheLastPracticeLeavesTheNextPitchAlone) {
  enterTraining();
  practise();
  batter.pitch();
  batter.swingAndMiss();
  retry();
  seconds(0.2f);
  pressPlay();
  frames(1);
  ASSERT_TRUE(batter.callPitch());

  // The notice arrives while the new pitch is on its way. Two frames later the ball must still fly
  // and the button must still be hidden.
  runUntilPosted("pitchVisible");
  frames(2);
  EXPECT_TRUE(batter.ball());
  EXPECT_FALSE(sees(pitchButton));
}

TEST_F(PracticeTest, TheOptionsBackButtonClosesOnlyTheOptions) {
  enterTraining();
  pause();
  tap(text("OPTION"));
  tap(design::point(30, 30));
  EXPECT_THAT(posts(), Contains("removeOption"));
  EXPECT_FALSE(inMenu());
  tap(text("RESUME"));
  EXPECT_FALSE(engine::director().paused());
  // The same spot that closed the options now leads to the menu, because the options no longer lie
  // on top.
  tap(design::point(30, 30));
  EXPECT_TRUE(inMenu());
}

TEST_F(PracticeTest, EveryWayOutLeadsToARunningMenuEvenFromAPause) {
  const std::function<void()> waysOut[] = {
      [&] { tap(design::point(30, 30)); },
      [&] { tap(text("MAIN MENU")); },
      [&] { callFromHost("inviteStart"); },
  };
  for (const auto& leave : waysOut) {
    enterTraining();
    pause();
    forgetEvents();
    leave();
    EXPECT_TRUE(inMenu());
    // A way out that left the director paused would bring up a menu that stands still.
    EXPECT_FALSE(engine::director().paused());
    EXPECT_THAT(effects(), Contains("D1.ogg"));
  }
}

}  // namespace
