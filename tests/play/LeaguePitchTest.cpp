/*
 * Follows single pitches from the press of the button to the reset of the field, and checks
 * positions, distances, points, sounds and posted events. A test sets its levels after openMenu()
 * and before the league is entered, then pitches, swings and waits for "downball" or "out".
 * Because the runs are stepped by frames, the exact frame counts and coordinates are part of what
 * is checked. The levels and counters are globals shared with the game.
 */
#include "classic/ClassicState.h"
#include "engine/scene/Director.h"
#include "hud/CounterCopies.h"
#include "shell/Progress.h"
#include "support/LeagueTest.h"

using testing::Contains;

namespace {

class LeaguePitchTest : public LeagueTest {
 protected:
  /// Plays the first pitch up to and including the hit of a plain rising swing, in step 61.
  void swingAtFirstPitch() {
    // The stroke is timed by frames: it is pressed 48 frames after pitch() returns, held for ten,
    // moved, and released one frame later. Shifting any of these changes where the ball is met,
    // and with it the distances expected below.
    enterLeague();
    batter.pitch();
    frames(48);
    down({140, 106});
    frames(10);
    move({240, 156});
    frames(1);
    up({240, 156});
    // Cleared just before the frame of the hit, so that effects() then holds the sounds of the hit
    // and none from the pitch.
    forgetEvents();
    frames(1);
  }

  void expectBallAt(float x, float y) {
    EXPECT_NEAR(batter.ball()->x, x, 0.05);
    EXPECT_NEAR(batter.ball()->y, y, 0.05);
  }
};

TEST_F(LeaguePitchTest, TheFirstPitchComesASecondAfterThePressAndIsOutWhenLeft) {
  enterLeague();
  batter.pressPitchButton();
  // The lamp changes between frame 29 and frame 32 after the press, and the ball is still absent
  // at frame 58.
  frames(29);
  EXPECT_TRUE(sees(picture("lightg-hd.png")));
  frames(3);
  EXPECT_TRUE(sees(picture("lightr-hd.png")));
  frames(26);
  EXPECT_FALSE(batter.ball());
  runUntil([&] { return batter.ball().has_value(); }, 0.1);

  frames(29);
  expectBallAt(342.9, 182.2);
  frames(30);
  expectBallAt(195.9, 134.5);
  // With the 59 frames above this makes 85 since the ball appeared; the out is posted on the 86th.
  frames(26);
  EXPECT_EQ(timesPosted("out"), 0);
  frames(1);
  EXPECT_EQ(timesPosted("out"), 1);
  EXPECT_TRUE(batter.waitForNextPitch());
  EXPECT_EQ(timesPosted("out"), 1);
  EXPECT_TRUE(sees(picture("lightg-hd.png")));
}

TEST_F(LeaguePitchTest, ARisingSwingCarries375FeetAndTheFieldResetsByItself) {
  swingAtFirstPitch();
  EXPECT_THAT(effects(), Contains("A2.ogg"));
  frames(1);
  EXPECT_EQ(findAll(ofClass("SpriteBatch") && tagged(8)).at(0)->children().size(), 2)
      << "the leagues lay no spare page of ground";
  runUntilPosted("downball");
  EXPECT_NEAR(distanceBatt, 3470, 5);
  EXPECT_TRUE(sees(text(" 375 ft")));
  EXPECT_TRUE(sees(picture("falg0-hd.png")));
  // A plain hit scores a tenth of its distance, so about 3470 gives 347.
  EXPECT_EQ(score, 347);

  // The field resets by itself between 3 and 3.2 seconds after the landing.
  seconds(3);
  EXPECT_EQ(timesPosted("clearBack"), 0);
  seconds(0.2);
  EXPECT_EQ(timesPosted("clearBack"), 1);
  EXPECT_TRUE(sees(picture("pitch-hd.png")));
}

TEST_F(LeaguePitchTest, TheSameSwingAtPowerSixIsAHomeRunThatATapCutsShort) {
  openMenu();
  currentPowerLevel = 6;
  swingAtFirstPitch();
  runUntilPosted("downball");
  EXPECT_TRUE(sees(text("HOME RUN")));
  EXPECT_EQ(score, 456);

  tap({57, 55});
  frames(1);
  EXPECT_EQ(timesPosted("clearBack"), 1);
  seconds(2);
  EXPECT_EQ(timesPosted("clearBack"), 1);
  // The tap that cuts the show short must not also count as a press of the pitch button.
  EXPECT_EQ(timesPosted("pitchButton"), 0);
}

TEST_F(LeaguePitchTest, ABallOffTheScoreboardIsOneNiceHomeRunAndTheCrowdCheersAfterIt) {
  openMenu();
  currentPowerLevel = 3;
  enterLeague();
  batter.pitch();
  batter.swing();
  runUntilPosted("downball");
  EXPECT_TRUE(sees(text("NICE HOME RUN")));
  // Stars met on the flight add to the score, so they are taken off to leave the points of the hit
  // itself.
  EXPECT_EQ(score - starScore, 570);
  EXPECT_EQ(findAll(picture("critical-hd.plist") && tagged(44)).size(), 1);
  EXPECT_EQ(effects().back(), "A10.ogg");

  forgetEvents();
  seconds(0.55f);
  EXPECT_THAT(music(), Contains("B3.ogg"));
  EXPECT_TRUE(batter.waitForNextPitch());
  EXPECT_EQ(timesPosted("downball"), 0) << "it drops into the stands' sensor on its way down";
  EXPECT_THAT(findAll(tagged(44)), testing::IsEmpty());
}

TEST_F(LeaguePitchTest, TheHiddenSpeedButtonHastensTimeFromTheHitToTheFieldReset) {
  enterLeague();
  const auto speedButton = picture("x2-hd.png");
  ASSERT_FALSE(sees(speedButton));
  // findAll() returns the button even while sees() denies it, which is how the hidden ancestor is
  // reached and shown.
  findAll(speedButton).front()->parent()->parent()->setVisible(true);
  tap(speedButton);
  tap(speedButton);
  batter.pitch();
  // The two taps choose a scale of 3, but it waits for the hit: the pitch itself still comes at
  // normal speed.
  EXPECT_EQ(engine::director().timeScale(), 1);
  batter.swing();
  EXPECT_EQ(engine::director().timeScale(), 3);
  batter.waitForNextPitch();
  EXPECT_EQ(engine::director().timeScale(), 1);
}

TEST_F(LeaguePitchTest, AMissedSwingIsOneOutBeforeTheBallArrives) {
  enterLeague();
  batter.pitch();
  batter.swingAndMiss();
  EXPECT_EQ(timesPosted("out"), 1);
  // A second swing at a pitch already missed must bring neither another out nor a hit.
  batter.swing();
  EXPECT_TRUE(batter.waitForNextPitch());
  EXPECT_EQ(timesPosted("out"), 1);
  EXPECT_EQ(timesPosted("downball"), 0);
}

TEST_F(LeaguePitchTest, MinorStopsAFlightAtAThousandFeet) {
  openMenu();
  currentPowerLevel = 60;
  enterLeague();
  batter.pitch();
  batter.swing();
  runUntilPosted("downball");
  EXPECT_EQ(distanceBatt, 9237);
  EXPECT_TRUE(sees(text("MINOR MODE MAXIMUM 1000 FT")));
  EXPECT_EQ(AlongHomerunCounterCopy, 0);
}

TEST_F(LeaguePitchTest, MajorLetsItFlyOnAndCountsTheLongHomeRun) {
  openMenu();
  currentPowerLevel = 60;
  AlongHomerunCounter = 99;
  enterLeague(mode::major);
  batter.pitch();
  batter.swing();
  runUntilPosted("downball", 40);
  EXPECT_GT(distanceBatt, 9237);
  // The counter starts at 99, so this one flight makes it 100 and posts the achievement.
  EXPECT_EQ(AlongHomerunCounterCopy, 100);
  EXPECT_EQ(timesPosted("AchieveMent"), 1);
}

TEST_F(LeaguePitchTest, TheEyeShowsThePitchThatThenComesAndUsesUpItsSlot) {
  openMenu();
  currentEyeLevel = 1;
  enterLeague(mode::major);
  const auto diagram = picture("ballPosition-hd.png") && tagged(20);
  tap({160, 145});
  ASSERT_TRUE(sees(diagram));
  const auto promised = find(diagram)->content().rect;
  // A second tap before the pitch must not lay another diagram over the first.
  tap({160, 145});
  EXPECT_EQ(findAll(diagram).size(), 1);

  batter.pitch();
  // The ball travels from right to left, so a smaller x means it is well on its way.
  runUntil([&] { return batter.ball()->x < 280; });
  EXPECT_EQ(find(picture("ballFace-hd.png") && tagged(4))->content().rect, promised);
  batter.swing();
  batter.waitForNextPitch();
  tap({160, 145});
  EXPECT_FALSE(sees(diagram)) << "eye level 1 has one use";

  // Pitch 1 was batted above, so the loop ends after the twelfth, still in step 1. The thirteenth
  // pitch opens step 2.
  for (int pitch = 2; pitch <= 12; ++pitch) ASSERT_TRUE(batter.hit());
  EXPECT_EQ(levelStep, 1);
  batter.pitch();
  EXPECT_EQ(levelStep, 2);
}

}  // namespace
