/*
 * Cuts games short with retries, departures and invitations while a pitch, a decoy, a spray or a
 * panel is still active, and checks that it does not reach the next game or scene. A test waits
 * for the awkward moment, interrupts it, and then looks at the field or plays on.
 */
#include "field/PitchCatalog.h"
#include "support/AddedTest.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

/// Retries, endings and departures at awkward moments.
class AddedInterruptionTest : public AddedTest {
 protected:
  // Ball and decoys share picture and tag, so a ninja pitch gives three faces; index 1 is read as
  // a decoy.
  std::vector<engine::Node*> faces() { return findAll(picture("ballFace-hd.png") && tagged(4)); }
  static constexpr int slowCurve = 19;
  static constexpr int ninja = 38;
};

TEST_F(AddedInterruptionTest, TheSceneCanBeLeftAfterALastOutThatHadABat) {
  enter(mode::bunt);
  for (int out = 1; out <= 3; ++out) batter.hit({20, 5});
  runUntilPosted(notice::saveGameData);
  seconds(1);
  ASSERT_TRUE(batter.ball());
  tap(text("MAIN MENU"));
  EXPECT_TRUE(sees(ofClass("MenuLayer")));
}

TEST_F(AddedInterruptionTest, AHugeBatMayMeetANinjaPitchBeforeItsDecoysHaveFaded) {
  openMenu();
  currentContactLevel = 89;
  enterScripted(mode::total, ninja);
  bool hitFirst = false;
  // The finger has to meet the ball before a decoy starts to fade, which one pitch may not give,
  // so up to ten are tried.
  for (int attempt = 0; attempt < 10 && !hitFirst; ++attempt) {
    retryFromPause();
    batter.pitch();
    down({235, 134});
    // Assumed until a decoy is seen below full opacity. The wait ends then, or when one face is
    // left, meaning that the bat met the ball first.
    hitFirst = true;
    runUntil([&] {
      if (faces().size() > 1 && faces()[1]->opacity() < 255) hitFirst = false;
      return !hitFirst || faces().size() == 1;
    });
    frames(10);
    up({235, 134});
  }
  ASSERT_TRUE(hitFirst);
  EXPECT_EQ(faces()[0]->opacity(), 255);
}

TEST_F(AddedInterruptionTest, ARetryCallsOffAComingPitch) {
  enter(mode::bunt);
  // Two moments after the button; in neither case may a ball be there 1.5 seconds after the retry.
  for (const float wait : {0.2f, 0.7f}) {
    batter.pressPitchButton();
    seconds(wait);
    retryFromPause();
    seconds(1.5);
    EXPECT_FALSE(batter.ball()) << wait;
  }
  bat(intoTheCentreZone);
  EXPECT_GT(scoreNew, 0);
}

TEST_F(AddedInterruptionTest, ARetryDuringTheLastOutStartsAWholeGame) {
  enter(mode::giant);
  batter.miss();
  batter.miss();
  batter.pitch();
  runUntilPosted(notice::out);
  // The third out has been posted but the game-over notice has not, so the retry must call that
  // off and start again at three outs.
  retryFromPause();
  EXPECT_TRUE(batter.miss());
  EXPECT_EQ(outsLeft(), 2);
  EXPECT_EQ(timesPosted(notice::viewGameover), 0);
}

TEST_F(AddedInterruptionTest, ARetryTakesTheDecoysOffTheField) {
  enterScripted(mode::total, ninja);
  batter.pitch();
  ASSERT_EQ(faces().size(), 3);
  retryFromPause();
  frames(1);
  EXPECT_THAT(faces(), IsEmpty());
}

TEST_F(AddedInterruptionTest, AGoldBallsSprayGoesWithItsFlightHoweverThatEnds) {
  enterScripted(mode::total, pitchCode::goldTriple);
  const NodeQuery spray = picture("particle6-hd.png");
  bat();
  EXPECT_EQ(findAll(spray).size(), 1);
  // Stars and cars are scored apart. The rest is at least triple: a distance of 1234 gives 3 * 123
  // = 369.
  EXPECT_GE(scoreNew - starScoreNew - carScoreNew, 3 * static_cast<int>(distanceBattNew / 10));
  batter.waitForNextPitch();
  EXPECT_THAT(findAll(spray), IsEmpty());

  batter.pitch();
  batter.swing();
  frames(10);
  retryFromPause();
  frames(1);
  EXPECT_THAT(findAll(spray), IsEmpty());
}

TEST_F(AddedInterruptionTest, ARetryDropsTheEyePreview) {
  enter(mode::total);
  const NodeQuery preview = picture("ballPosition-hd.png") && tagged(20);
  tap(eye);
  ASSERT_TRUE(sees(preview));
  retryFromPause();
  EXPECT_THAT(findAll(preview), IsEmpty());
  EXPECT_TRUE(sees(picture("bteye1-hd.png")));
}

TEST_F(AddedInterruptionTest, AnEyeTouchedJustBeforeTheFieldResetStillLeavesAPitchToThrow) {
  enter(mode::total);
  bat();
  tap(eye);
  tap(eye);
  ASSERT_THAT(findAll(picture("bteye2-hd.png")), testing::SizeIs(1));
  frames(1);
  bat();
  EXPECT_EQ(timesPosted(notice::downball), 1);
}

// The first pitch is still in the air when the game ends; the second rolls off its landing strip.
TEST_F(AddedInterruptionTest, ABallThatOutlastsTheGameBringsNoFourthOutAndNoButton) {
  for (const int type : {slowCurve, 0}) {
    SCOPED_TRACE(type);
    enterScripted(mode::total, type);
    finishGame();
    // Long enough for the ball left in play to finish, when a fourth out could be posted.
    seconds(15);
    EXPECT_EQ(timesPosted(notice::out), 3);
    EXPECT_FALSE(sees(picture("pitch-hd.png")));
    tap(text("MAIN MENU"));
  }
}

TEST_F(AddedInterruptionTest, InvitationsLeaveAPausedGameOnceAndForARunningMenu) {
  enter(mode::faster);
  pause();
  forgetEvents();
  // Both arrive in one dispatch, so the second finds the departure already under way.
  dispatch([] {
    engine::notifications().post(notice::inviteStart);
    engine::notifications().post(notice::inviteStart);
  });
  EXPECT_THAT(hostCalls(), Contains("hideAdmobJNI"));
  seconds(1.1f);
  EXPECT_TRUE(sees(ofClass("MenuLayer")));
  EXPECT_THAT(hostCalls(), Contains("inviteGameStart"));
}

TEST_F(AddedInterruptionTest, AGoldBatLeftUnderItsPanelIsNotAnnouncedByTheNextGame) {
  openMenu();
  // With the other pieces held, the cutter's completes the bat and brings up the panel under which
  // the game is left.
  for (int slot = 0; slot < goldBatSlots; ++slot) {
    if (slot != goldSlot::cutter) takeGoldBatPiece(slot);
  }
  enter(mode::cutter);
  batThroughGoldPiece();
  runUntilSeen(picture("complete-hd.png"), 30);
  leaveFromPause();

  enter(mode::bunt);
  EXPECT_TRUE(batter.hit(intoTheCentreZone));
  EXPECT_THAT(names(Kind::box), IsEmpty());
}

}  // namespace
