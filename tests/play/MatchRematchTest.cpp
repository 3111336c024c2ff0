// The rematch question, with the answers in every order.

#include "support/MatchTest.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view refusalBox = "The opponent has refused to have a rematch.";

struct MatchRematch : MatchTest {
  // Ends a race that this side loses with 300 points on the board, the figure that expectWayOut()
  // later looks for.
  void reachQuestion(Side side = Side::follower) {
    startRace(side);
    scoreHit(3000);
    loseRace();
  }

  void expectFreshRace() {
    // Play opens three seconds after the start, so 3.1 leaves little room for a late one.
    runUntil([&] { return canBat(); }, 3.1f);
    // The list is exact, so any text left over from the result or the question fails here.
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("3", "0", "Me", "YOU"));
    EXPECT_EQ(find(text("0"))->opacity(), 255);
    EXPECT_TRUE(sees(picture("ii-hd.png")));
    EXPECT_TRUE(batter.leave());
    EXPECT_EQ(timesPosted("gameoverPitch"), 0);
    EXPECT_THAT(hostCalls(), Each("multiOut"));
  }

  /// The button comes in once, with the figures, and leads to the menu.
  void expectWayOut() {
    dismiss();
    awaitButton("MAIN MENU");
    seconds(1);
    EXPECT_NEAR(find(text("MAIN MENU"))->position().x, 370, 0.01);
    EXPECT_TRUE(sees(text("SCORE:  300")));
    EXPECT_FALSE(sees(text("YES")));
    EXPECT_FALSE(sees(textContaining("rematch")));
    forgetEvents();
    tap(text("MAIN MENU"));
    EXPECT_THAT(hostCalls(), testing::Contains("multiLeftRoom"));
    EXPECT_TRUE(inMenu());
  }

  // The box is looked for before its value is read, so this can also be asked when no box has been
  // shown.
  bool toldOfRefusal() {
    return !events(Kind::box).empty() &&
           lastValue(Kind::box, "INFO") == Event::Value(std::string(refusalBox));
  }
};

TEST_F(MatchRematch, TheLeaderStartsWhenTheSecondYesComesWhoeverSaysIt) {
  reachQuestion(Side::leader);
  tap(text("YES"));
  // Once YES is given the answer stands: this NO must send nothing.
  tap(text("NO"));
  EXPECT_THAT(takeRequests(), ElementsAre("multiRematch 1"));
  EXPECT_TRUE(sees(text("Requesting \nfor a rematch..15")));
  callFromHost("rematch", 1);
  EXPECT_EQ(timesPosted("cycleInit"), 0);
  // The leader's start goes out with the second yes, whoever gives it, and carries the number of
  // the table for the new race.
  EXPECT_THAT(takeRequests(), ElementsAre("multiStart " + std::to_string(cycleNum)));
  expectFreshRace();

  // An opponent who is ahead can answer before this side's race has ended.
  callFromHost("rematch", 1);
  loseRace();
  tap(text("YES"));
  EXPECT_THAT(takeRequests(),
              ElementsAre("multiRematch 1", "multiStart " + std::to_string(cycleNum)));
  expectFreshRace();
}

TEST_F(MatchRematch, TheFollowerCountsOnUntilTheLeadersStart) {
  reachQuestion();
  tap(text("YES"));
  callFromHost("rematch", 1);
  // The count starts at 15, so two seconds later it shows 13. The opponent's yes does not stop it
  // for a follower.
  seconds(2);
  EXPECT_TRUE(sees(text("Requesting \nfor a rematch..13")));
  EXPECT_THAT(takeRequests(), ElementsAre("multiRematch 1"));

  callFromHost("begin", 21);
  EXPECT_THAT(posts(), ElementsAre("beginStart", "cycleInit", "viewinit"));
  expectFreshRace();
  // Outlasts the old count, which would otherwise run out in mid-race and send a reject.
  seconds(15);
  EXPECT_THAT(hostCalls(), Each("multiOut"));
  EXPECT_EQ(cycleNum, 21);
}

TEST_F(MatchRematch, NoIsSentToAnOpponentWhoHasNotAnswered) {
  reachQuestion();
  tap(text("NO"));
  // The opponent is still waiting, so the refusal is sent before the room is left. In the next
  // test the opponent has answered already, and leaving is enough.
  EXPECT_THAT(takeRequests(), ElementsAre("multiRematch 0", "multiLeftRoom"));
  expectWayOut();
}

TEST_F(MatchRematch, NoAfterTheOpponentsYesOnlyLeavesTheRoom) {
  reachQuestion(Side::leader);
  callFromHost("rematch", 1);
  tap(text("NO"));
  EXPECT_THAT(takeRequests(), ElementsAre("multiLeftRoom"));
  expectWayOut();
}

TEST_F(MatchRematch, ARefusalEndsTheWait) {
  reachQuestion();
  tap(text("YES"));
  callFromHost("rematch", 2);
  EXPECT_TRUE(toldOfRefusal());
  EXPECT_TRUE(sees(text("The opponent has refused\nto have a rematch.")));
  // Longer than the 15 seconds of the wait: a count still running would add a reject to the
  // requests.
  seconds(16);
  EXPECT_THAT(takeRequests(), ElementsAre("multiRematch 1", "multiLeftRoom"));
  expectWayOut();
}

// The leader says yes, gives up and leaves, which the host reports as a refusal.
TEST_F(MatchRematch, YesAfterTheOpponentHasGoneIsRefused) {
  reachQuestion();
  callFromHost("rematch", 1);
  callFromHost("noAnswer");
  callFromHost("rematch", 0);
  // The refusal is held back until this player answers, so neither the box nor the way out may
  // show yet.
  seconds(1);
  EXPECT_FALSE(toldOfRefusal());
  EXPECT_FALSE(sees(text("MAIN MENU")));

  tap(text("YES"));
  EXPECT_TRUE(toldOfRefusal());
  // This player's yes is not passed on, since nobody is left to receive it: the record holds
  // requests to leave and no rematch.
  EXPECT_THAT(takeRequests(), ElementsAre("multiLeftRoom", "multiLeftRoom", "multiLeftRoom"));
  expectWayOut();
}

TEST_F(MatchRematch, TheWaitEndsAfterFifteenSeconds) {
  reachQuestion();
  tap(text("YES"));
  takeRequests();
  // The two waits lie on either side of the fifteenth second, with the count at 1 before it and
  // the rejection after it.
  seconds(14.9f);
  EXPECT_TRUE(sees(text("Requesting \nfor a rematch..1")));
  EXPECT_THAT(takeRequests(), IsEmpty());
  seconds(0.2f);
  EXPECT_TRUE(sees(text("There is no answer!\nquit!")));
  EXPECT_THAT(takeRequests(), ElementsAre("multiReject", "multiLeftRoom"));
  expectWayOut();
}

TEST_F(MatchRematch, NoAnswerFreesAFollowerWhoWaitsForTheStart) {
  reachQuestion();
  callFromHost("rematch", 1);
  tap(text("YES"));
  // Both sides have said yes and only the leader's start is awaited. Losing the opponent now must
  // open the way out without another request.
  callFromHost("noAnswer");
  EXPECT_THAT(takeRequests(), ElementsAre("multiRematch 1"));
  expectWayOut();
}

}  // namespace
