/*
 * Interrupts a league game with retries, pauses and a last pitch, and checks that nothing pending
 * from before leaks into what follows. The constructor enters the league, so each test starts at
 * the first pitch. Most tests then wait longer than the interrupted event would have taken, and
 * finish by asking pressCounts() whether the pitch button is free again.
 */
#include "classic/ClassicState.h"
#include "support/LeagueTest.h"

using testing::IsEmpty;

namespace {

constexpr engine::Point eye{160, 145};

/// Retries, pauses and endings at awkward moments.
class LeagueInterruptionTest : public LeagueTest {
 protected:
  LeagueInterruptionTest() { enterLeague(); }

  // The fourth hit falls in step 2, a new best, and that brings the ceremony on.
  void reachFirstCeremony() {
    for (int pitch = 1; pitch <= 4; ++pitch) batter.hit();
    runUntilSeen(congratulations);
  }

  /// Whether a press of the pitch button is accepted.
  bool pressCounts() {
    // Earlier presses are forgotten first, so a count of one can only come from this press. An
    // accepted press also sets a pitch going.
    forgetEvents();
    batter.pressPitchButton();
    return timesPosted("pitchButton") == 1;
  }

  const NodeQuery congratulations = text("CONGRATULATIONS !!");
};

TEST_F(LeagueInterruptionTest, ARetryDropsTheEyePreviewEvenAfterAnOut) {
  batter.hit();
  batter.hit();
  batter.leave();
  tap(eye);
  ASSERT_TRUE(sees(picture("bteye2-hd.png")));

  retryFromPause();
  EXPECT_THAT(findAll(picture("ballPosition-hd.png") && tagged(20)), IsEmpty());
  EXPECT_TRUE(sees(picture("bteye1-hd.png")));
  for (int pitch = 1; pitch <= 3; ++pitch) {
    batter.hit();
    EXPECT_EQ(BallType, 0);
    EXPECT_EQ(levelStep, 1);
  }
  tap(eye);
  EXPECT_EQ(levelStep, 2) << "the eye has its use back, and looks at the fourth pitch";
}

TEST_F(LeagueInterruptionTest, ARetryCallsOffAComingPitchAndFreesTheButton) {
  // The ball comes about a second after the press, so both waits fall before it: at 0.2 s the lamp
  // is still green, at 0.7 s it is red.
  for (const float wait : {0.2f, 0.7f}) {
    batter.leave();
    batter.pressPitchButton();
    seconds(wait);
    retryFromPause();
    seconds(1.5);
    EXPECT_FALSE(batter.ball()) << wait;
    EXPECT_TRUE(sees(picture("lightg-hd.png"))) << wait;
  }
  EXPECT_TRUE(pressCounts());
}

TEST_F(LeagueInterruptionTest, AfterARetryDuringAnOutTheButtonWaitsForTheOldBanner) {
  batter.pitch();
  runUntilPosted("out");
  retryFromPause();
  frames(1);
  EXPECT_FALSE(pressCounts());
  runUntilPosted("pitchVisible");
  EXPECT_TRUE(pressCounts());
}

TEST_F(LeagueInterruptionTest, ARetryEndsTheCeremonyWithoutItsBonus) {
  reachFirstCeremony();
  retryFromPause();
  EXPECT_FALSE(sees(congratulations));
  // Long enough for the bonus to arrive: the resume test below sees its 3600 points within the
  // same eight seconds.
  seconds(8);
  EXPECT_EQ(score, 0);
  EXPECT_TRUE(pressCounts());
}

TEST_F(LeagueInterruptionTest, ResumingDoesNotLetAPitchInUnderTheCeremony) {
  reachFirstCeremony();
  const int before = score;
  pause();
  tap(text("RESUME"));
  EXPECT_FALSE(pressCounts());
  seconds(8);
  EXPECT_EQ(score, before + 3600);
  EXPECT_TRUE(pressCounts());
}

TEST_F(LeagueInterruptionTest, ANewBestStepOnTheLastPitchGetsNoCeremony) {
  for (int pitch = 1; pitch <= 3; ++pitch) batter.hit();
  // A count this high makes the next pitch the last, so hit() returns false although the ball is
  // hit.
  cyclePitch = 1000;
  EXPECT_FALSE(batter.hit());
  ASSERT_EQ(levelStep, 2);
  const int finalScore = score;

  runUntilPosted("clearBack");
  seconds(1);
  EXPECT_FALSE(sees(congratulations));
  seconds(9);
  EXPECT_EQ(score, finalScore);
  EXPECT_FALSE(pressCounts());
}

}  // namespace
