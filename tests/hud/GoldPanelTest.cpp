/*
 * Follows the panel that appears when a flight ends with gold bat pieces in hand. It opens on the
 * goldEat notice and shows either a count, closed by its button, or the completion, closed by a
 * timer or a tap. Both ways out of the completion must grant the reward once between them.
 */
#include "hud/GoldPanel.h"

#include "hud/GameNotices.h"
#include "shell/Progress.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

class GoldPanelTest : public StageTest {
 protected:
  void finishFlightHolding(int pieces) {
    // Pieces must be taken before the notice is posted, as the panel responds to what is held
    // then.
    for (int slot = 0; slot < pieces; ++slot) takeGoldBatPiece(slot);
    post(notice::goldEat);
  }

  int fireworks = 0;
  std::optional<GoldPanel> panel{std::in_place, stage(), 59, [this] { ++fireworks; }};
};

TEST_F(GoldPanelTest, TheCountStaysUpUntilItsButtonIsPressed) {
  finishFlightHolding(4);
  seconds(5);
  tap(Point{20, 20});
  EXPECT_TRUE(sees(text("4 / 10")));

  tap(picture("main_x01-hd.png"));
  EXPECT_TRUE(stage().children().empty());
  EXPECT_THAT(posts(), testing::ElementsAre("goldEat", "goldOk"));
  EXPECT_EQ(fireworks, 0);
  EXPECT_FALSE(goldCompleteAnimationFlag);
}

TEST_F(GoldPanelTest, TheCompletionClosesItselfAndALateTapGrantsNothingMore) {
  finishFlightHolding(10);
  EXPECT_EQ(fireworks, 1);
  seconds(2.9f);
  EXPECT_TRUE(sees(picture("complete-hd.png")));
  // Altogether 3.1 seconds have passed, so the completion closes by itself at about three.
  seconds(0.2f);
  EXPECT_EQ(timesPosted(notice::goldOkComplete), 1);
  post(notice::goldAniStop);
  EXPECT_EQ(timesPosted(notice::goldOkComplete), 1);
}

TEST_F(GoldPanelTest, ATapClosesTheCompletionEarlyAndItsTimerGrantsNothingMore) {
  finishFlightHolding(10);
  post(notice::goldAniStop);
  EXPECT_FALSE(sees(picture("complete-hd.png")));
  seconds(4);
  EXPECT_EQ(timesPosted(notice::goldOkComplete), 1);
}

TEST_F(GoldPanelTest, LeavingUnderTheCompletionLeavesNoMessageDueForALaterGame) {
  finishFlightHolding(10);
  EXPECT_TRUE(goldCompleteAnimationFlag);
  // Destroying the panel early must also clear the global flag, which would otherwise outlast it.
  panel.reset();
  EXPECT_FALSE(goldCompleteAnimationFlag);
}

}  // namespace
