#include "hud/GameNotices.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/LeagueTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LeagueGoldBatTest : public LeagueTest {
 protected:
  /// Starts MINOR holding this many pieces, though not its first, and bats a ball through that one.
  void takeAPieceAfter(int held) {
    openMenu();
    for (int slot = 1; slot <= held; ++slot) takeGoldBatPiece(slot);
    enterLeague();
    batter.pitch();
    batter.swing();
    frames(10);
    // No stroke is sure to find the piece where it lies, so it is brought to the ball.
    findAll(picture("goldbat-hd.png")).front()->setPosition(*batter.ball());
    runUntilPosted(notice::goldEat, 20);
    forgetEvents();
  }

  static constexpr engine::Point sky{400, 200};
};

TEST_F(LeagueGoldBatTest, TheNextPitchWaitsUntilTheCountHasBeenClosed) {
  takeAPieceAfter(2);
  tap(sky);
  seconds(2);
  EXPECT_TRUE(sees(text("3 / 10")));
  EXPECT_EQ(timesPosted(notice::clearBack), 0);

  tap(picture("main_x01-hd.png"));
  EXPECT_TRUE(batter.waitForNextPitch());
  EXPECT_FALSE(goldGetCompleteFlag);
}

TEST_F(LeagueGoldBatTest, TheTenthPieceRaisesEveryLevelOnceAndTurnsTheControlsGolden) {
  takeAPieceAfter(9);
  tap(sky);
  seconds(0.9f);
  EXPECT_THAT(names(Kind::box), IsEmpty());
  seconds(4);
  EXPECT_EQ(names(Kind::box).size(), 1);
  EXPECT_THAT((std::array{currentEyeLevel, currentContactLevel, currentPowerLevel}),
              ElementsAre(3 + 3, 1 + 3, 1 + 3));
  EXPECT_EQ(timesPosted(notice::saveGameData), 1);
  EXPECT_TRUE(sees(picture("goldbutton01-hd.png")));

  dismiss();
  down(sky);
  EXPECT_EQ(findAll(picture("streak-gold-hd.png")).size(), 1);
}

}  // namespace
