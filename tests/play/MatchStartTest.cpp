// The handshake, the start, the pause and the ways out of an online match.

#include <set>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "support/MatchTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using MatchStart = MatchTest;

TEST_F(MatchStart, TheLargerNumberLeadsAndPlayBeginsThreeSecondsLater) {
  enterMatch();
  ASSERT_GT(ourRandom, 0);
  EXPECT_THAT(takeRequests(), ElementsAre("hideAdmobJNI", "loadingstop",
                                          "multiRandom " + std::to_string(ourRandom)));
  // Zero is below our number, which was just checked to be above zero, so this side leads and
  // sends the start.
  callFromHost("randomNumber", 0);
  frames(45);
  EXPECT_THAT(takeRequests(), ElementsAre("multiStart " + std::to_string(cycleNum), "loadingstop"));
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Me", "YOU", "READY!"}));
  EXPECT_EQ(find(text("READY!"))->position(), Point(240, 160));

  // These frames and the 45 above make 178, when GO! is still up and batting closed. Three more
  // pass the 180 frames of three seconds.
  frames(133);
  EXPECT_EQ(findAll(text("GO!")).size(), 1u);
  EXPECT_FALSE(canBat());
  frames(3);
  EXPECT_THAT(findAll(text("GO!")), IsEmpty());
  EXPECT_TRUE(canBat());
  EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(MatchStart, TheSmallerNumberWaitsForTheLeadersTable) {
  enterMatch();
  takeRequests();
  // One more than ours makes this side the follower, which may send nothing and must wait for
  // "begin".
  callFromHost("randomNumber", ourRandom + 1);
  seconds(5);
  EXPECT_THAT(takeRequests(), IsEmpty());
  EXPECT_FALSE(canBat());

  callFromHost("begin", 17);
  runUntil([&] { return canBat(); });
  EXPECT_EQ(cycleNum, 17);
  EXPECT_TRUE(sees(text("YOU")));
}

TEST_F(MatchStart, ATieIsDrawnAgainWhateverTheSeed) {
  enterMatch();
  takeRequests();
  std::set<int> redrawn;
  for (int tie = 0; tie < 10; ++tie) {
    // Reseeding before each tie makes sure that the new number does not hang on one particular
    // seed.
    seedRandomFromClock();
    callFromHost("randomNumber", ourRandom);
    // ourRandom is read after the call, so this compares the request with the number newly drawn.
    EXPECT_THAT(takeRequests(), ElementsAre("multiRandom " + std::to_string(ourRandom)));
    EXPECT_TRUE(ourRandom >= 0 && ourRandom < 128);
    redrawn.insert(ourRandom);
  }
  // Ten draws out of 128 values could repeat, but if all were the same the tie would not be
  // broken.
  EXPECT_GT(redrawn.size(), 1u);
  EXPECT_THAT(findAll(text("READY!")), IsEmpty());
}

TEST_F(MatchStart, MessagesOutOfTurnChangeNothingInARace) {
  startRace(Side::follower, 4);
  callFromHost("randomNumber", ourRandom - 1);
  callFromHost("randomNumber", ourRandom);
  callFromHost("begin", 9);
  callFromHost("rematch", 1);
  // Sent again after the opponent's yes, which must not make a start acceptable while the race is
  // still running.
  callFromHost("begin", 9);
  callFromHost("backGround");
  callFromHost("barMove", 200);
  callFromHost("barMove", -100);

  EXPECT_EQ(cycleNum, 4);
  EXPECT_THAT(takeRequests(), IsEmpty());
  EXPECT_THAT(findAll(text("READY!")), IsEmpty());
  EXPECT_EQ(findAll(text("Me")).size(), 1u);
  // 200 and 29 make the 229 steps of a whole race. Had the -100 been counted, the bar would stand
  // at 129 and the race would go on.
  callFromHost("barMove", 29);
  runUntilSeen(text("YOU LOSE!"));
}

TEST_F(MatchStart, AnOpponentMaySayAnythingBeforeThereAreFaces) {
  enterMatch();
  // No start has been given yet, so there are no faces to react. The messages must pass without
  // effect, and a full bar must still end the match.
  for (const char* message : {"youHomerun", "youOut", "noAnswer"}) callFromHost(message);
  callFromHost("barMove", wholeRace);
  runUntilSeen(text("YOU LOSE!"));
}

TEST_F(MatchStart, AnAnswerBeforeTheFirstStartDoesNotMakeItARematch) {
  enterMatch();
  callFromHost("rematch", 1);
  callFromHost("begin", 0);
  runUntil([&] { return canBat(); });
  EXPECT_TRUE(sees(text("Me")));
}

TEST_F(MatchStart, ResumeGivesBackOnlyTheTouchesThatThePauseTook) {
  enterMatch();
  pause();
  tap(text("RESUME"));
  // Touches were already off when the pause came, so resuming must not turn them on. After the
  // start below they were on, and resuming restores them.
  EXPECT_FALSE(canBat());

  callFromHost("begin", 0);
  runUntil([&] { return canBat(); });
  pause();
  EXPECT_FALSE(canBat());
  tap(text("RESUME"));
  EXPECT_TRUE(canBat());
}

TEST_F(MatchStart, ARaceLostWhilePausedEndsOnResumeAndGoDoesNotReopenIt) {
  enterMatch();
  callFromHost("begin", 0);
  // Paused right after the start, with the countdown to GO! still to run. It finishes only after
  // RESUME, when the race is already lost, and must not open batting then.
  pause();
  callFromHost("barMove", wholeRace);
  seconds(5);
  EXPECT_EQ(timesPosted("gameoverPitch"), 0);

  tap(text("RESUME"));
  awaitButton("YES");
  EXPECT_FALSE(canBat());
}

TEST_F(MatchStart, ThePauseMenuHasNoRetryAndLeavesTheRoomOnlyWhenConfirmed) {
  startRace();
  pause();
  EXPECT_THAT(takeRequests(), ElementsAre("setAlignJNI 1", "showAdmobJNI"));
  tap(text("RETRY"));
  // RETRY is on the menu but does nothing here: no sound, post or request follows the tap.
  EXPECT_THAT(harness().events(), IsEmpty());

  tap(text("MAIN MENU"));
  EXPECT_THAT(effects(), IsEmpty());
  EXPECT_THAT(takeRequests(), ElementsAre("hideAdmobJNI"));
  // Answering no keeps the room. The request to leave may come only with the yes below.
  tap(picture("no01-hd.png"));
  tap(text("MAIN MENU"));
  takeRequests();
  tap(picture("yes01-hd.png"));
  EXPECT_THAT(takeRequests(), testing::IsSupersetOf({"hideAdmobJNI", "multiLeftRoom"}));
  EXPECT_TRUE(inMenu());
  EXPECT_FALSE(director().paused());
}

TEST_F(MatchStart, AnInvitationLeavesAPausedMatchOnceAndTheMenuRuns) {
  startRace();
  pause();
  forgetEvents();
  // All within one handler, so the scene is still there for the later ones.
  dispatch([&] {
    callFromHost("inviteStart");
    callFromHost("rematch", 0);
    callFromHost("inviteStart");
    // The room is left once, by the first invitation. The refusal and the second invitation find
    // it already left, though each invitation is passed on.
    EXPECT_THAT(hostCalls(), ElementsAre("inviteGameStart", "multiLeftRoom", "inviteGameStart"));
  });
  EXPECT_TRUE(inMenu());
  EXPECT_FALSE(director().paused());
  EXPECT_FALSE(director().ended());
}

TEST_F(MatchStart, ANewMatchKnowsNothingOfTheLast) {
  startRace();
  scoreHit(3000);
  loseRace();
  callFromHost("rematch", 0);
  callFromHost("inviteStart");
  // Arrives when no match is open. If it were kept, the next race would be over as soon as it
  // began.
  callFromHost("barMove", wholeRace);

  startRace();
  EXPECT_EQ(scoreMulti, 0);
  EXPECT_TRUE(batter.leave());
  EXPECT_EQ(timesPosted("gameoverPitch"), 0);
}

}  // namespace
