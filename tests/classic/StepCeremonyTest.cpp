/*
 * Plays the ceremony for a new step on the test stage and looks at it at chosen moments: texts,
 * trophy, posted notices and the bonus in newStepScore. A test starts it with begin() and moves on
 * with goTo(), which counts time from that start. Some steps go on to announce a new pitch, which
 * makes the ceremony longer. The number of nodes at rest shows whether it has tidied up.
 */
#include "classic/StepCeremony.h"

#include "classic/ClassicNotices.h"
#include "classic/ClassicState.h"
#include "engine/gfx/Pictures.h"
#include "shell/Session.h"
#include "support/StageTest.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The numbers fit 3000 times 1.2 for each step after the first, in whole hundreds: step 2 gives
// 3600 and step 15, with 14 rises, 38500. Major adds its 14 rises to the 14 of minor, which gives
// 494500.
TEST(NewStepBonus, GrowsByAFifthPerStepAndMajorGoesOnFromMinor) {
  EXPECT_EQ(newStepBonus(2, false), 3600);
  EXPECT_EQ(newStepBonus(15, false), 38500);
  EXPECT_EQ(newStepBonus(15, true), 494500);
}

class StepCeremonyTest : public StageTest {
 protected:
  StepCeremonyTest() { pictures().loadSheet("MenuC-hd.plist"); }

  void begin(int league, int step) {
    gamemode = league;
    elapsed_ = 0;
    dispatch([&] { ceremony.newStepCongratulation(step); });
  }
  // Runs only the time still to go: after goTo(3.3) a goTo(3.6) runs 0.3 seconds. The times must
  // therefore rise between two calls of begin().
  void goTo(float time) { seconds(time - std::exchange(elapsed_, time)); }
  bool centred(const NodeQuery& query) {
    const Node* node = find(query);
    // Allows half a unit around x 240, as the width of a text need not be a round number.
    return node && std::abs(node->boxOnScreen().centre().x - 240) < 0.5f;
  }

  StepCeremony ceremony{stage()};
  // Counted after the ceremony is built, so nodes it makes at that point belong to the resting
  // state.
  const std::size_t nodesAtRest = harness().nodes().size();
  const NodeQuery trophy = picture("trop-base-hd.png") && tagged(1);
  const NodeQuery face = picture("ballFace-hd.png") && tagged(0);

 private:
  float elapsed_ = 0;
};

TEST_F(StepCeremonyTest, PaysTheBonusAsTheNumberLandsAndClearsTheScreenAtItsEnd) {
  begin(mode::minor, 2);
  goTo(3.3f);
  EXPECT_THAT(posts(), IsEmpty());
  // The bonus comes between 3.3 and 3.6 seconds, together with the notice that steps the level up.
  goTo(3.6f);
  EXPECT_EQ(timesPosted(notice::levelStepUp), 1);
  EXPECT_EQ(newStepScore, 3600);
  for (const NodeQuery& part :
       {text("CONGRATULATIONS !!"), text("NEW STEP !!\nBONUS 3600"), trophy, text("2")}) {
    EXPECT_TRUE(centred(part)) << part.description;
  }
  goTo(4.5f);
  EXPECT_EQ(timesPosted(notice::fireParty), 0);
  goTo(7.5f);
  EXPECT_EQ(timesPosted(notice::fireParty), 1);
  EXPECT_TRUE(ceremony.running());
  goTo(7.8f);
  EXPECT_FALSE(ceremony.running());
  EXPECT_EQ(harness().nodes().size(), nodesAtRest);
}

TEST_F(StepCeremonyTest, TheLastStepHasAStarOnTheGoldTrophy) {
  begin(mode::major, 15);
  goTo(4);
  EXPECT_TRUE(centred(picture("trop-star-hd.png")));
  // The star takes the place of the number that other steps show on the trophy.
  EXPECT_FALSE(sees(text("15")));
  EXPECT_EQ(find(trophy)->content().rect, (Rect{0, 328, 128, 164}));
}

TEST_F(StepCeremonyTest, AStepThatBringsANewPitchGoesOnToAnnounceIt) {
  const struct {
    int league, step;
    const char* name;
    Rect cell;
  } cases[] = {{mode::minor, 6, "S-BALL", {0, 56, 56, 56}},
               {mode::minor, 11, "NINJA BALL", {56, 112, 56, 56}},
               {mode::major, 2, "REVERSE S-BALL", {56, 56, 56, 56}},
               {mode::major, 6, "SLOW & FAST BALL", {168, 56, 56, 56}},
               {mode::major, 11, "BRAKE & GO BALL", {0, 112, 56, 56}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin(c.league, c.step);
    // By now the trophy has gone and the new pitch is on show. A step without one would have ended
    // before 7.8 seconds.
    goTo(10.45f);
    EXPECT_TRUE(centred(text(c.name)));
    EXPECT_FALSE(sees(trophy));
    ASSERT_TRUE(sees(face));
    EXPECT_EQ(find(face)->content().rect, c.cell);
    goTo(12.8f);
    EXPECT_TRUE(ceremony.running());
    goTo(13.1f);
    EXPECT_FALSE(ceremony.running());
  }
}

TEST_F(StepCeremonyTest, CancellingAtAnyMomentLeavesNothingBehind) {
  // The moments fall before the bonus, just before it, near the end of the trophy part and in the
  // announcement of the pitch.
  for (const float moment : {0.5f, 3.2f, 7.75f, 9.f}) {
    SCOPED_TRACE(moment);
    begin(mode::minor, 6);
    goTo(moment);
    dispatch([&] { ceremony.cancel(); });
    EXPECT_FALSE(ceremony.running());
    // The score is back at 0 even when the bonus had been paid before the cancel.
    EXPECT_EQ(newStepScore, 0);
    forgetEvents();
    // Long enough for leftovers to show: cancelled at 3.2, this runs past 3.6 and 7.5, when the
    // notices would have come.
    seconds(6);
    EXPECT_THAT(posts(), IsEmpty());
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_EQ(harness().nodes().size(), nodesAtRest);
  }
}

}  // namespace
