/*
 * Plays whole league games through the menu, the batter and the result screen, and checks the
 * game's global counters along the way. Each test climbs with hitUntilStep, then ends the game
 * with loseTheGame; the minor one also spends its level-ups before it picks RETRY or MAIN MENU.
 * The helpers depend on that order, since each starts from the screen the one before it leaves.
 */
#include "classic/ClassicState.h"
#include "shell/Progress.h"
#include "support/LeagueTest.h"

using testing::Contains;

namespace {

class LeagueGameTest : public LeagueTest {
 protected:
  void hitUntilStep(int step) {
    while (levelStep < step) ASSERT_TRUE(batter.hit()) << "lost at step " << levelStep;
  }

  void loseTheGame() {
    // The loop ends when miss() reports that no further pitch comes. A seventh miss that still
    // leaves the game running fails here.
    for (int pitch = 0; batter.miss(); ++pitch) ASSERT_LT(pitch, 6);
    runUntilSeen(text("GAME OVER"));
    runUntilSeen(text("SCORE:  " + std::to_string(score)));
  }

  /// Spends every level-up on power, and waits for the menu that follows.
  void sitThroughTheResult() {
    for (int second = 0; !sees(text("MAIN MENU")); ++second) {
      ASSERT_LT(second, 600);
      dismiss();
      if (sees(text("Power Up"))) tap(text("Power Up"));
      seconds(1);
    }
    seconds(1);
    dismiss();
  }
};

TEST_F(LeagueGameTest, AMinorGameRunsFromTheMenuThroughTheResultAndARetryAndBack) {
  enterLeague();
  hitUntilStep(3);
  loseTheGame();
  EXPECT_GT(score, 3600 + 4300);
  sitThroughTheResult();
  EXPECT_EQ(homerunLevel, levelStep);
  EXPECT_GT(currentPowerLevel, 1);
  EXPECT_THAT(posts(), Contains("saveGameData"));

  tap(text("RETRY"));
  EXPECT_EQ(score, 0);
  hitUntilStep(2);
  frames(60);
  EXPECT_FALSE(sees(text("CONGRATULATIONS !!"))) << "step 2 is no longer a new best";
  loseTheGame();
  sitThroughTheResult();
  tap(text("MAIN MENU"));
  EXPECT_TRUE(sees(picture("bt_gme1-hd.png")));
}

TEST_F(LeagueGameTest, AMajorGameRunsThroughEveryStepInAWideWindow) {
  settings.width = 1280;
  settings.height = 720;
  openMenu();
  homerunLevelMajor = 10;
  currentPowerLevel = currentContactLevel = 40;
  enterLeague(mode::major);

  hitUntilStep(15);
  EXPECT_EQ(timesPosted("downball"), 214);
  EXPECT_EQ(timesPosted("fireParty"), 4);
  loseTheGame();
  EXPECT_EQ(timesPosted("fireParty"), 5);
  // The stored best rises from 10 to 15 some time after the score is shown, so it is waited for.
  runUntil([] { return homerunLevelMajor == 15; });
}

}  // namespace
