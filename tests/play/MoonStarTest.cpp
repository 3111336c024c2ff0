/*
 * Plays the two nine-ball moon modes from the menu through the intro panel to the result, and
 * checks scores, records, gold pieces, experience and early exits. The fixture opens the menu
 * first, so a test can change the global levels and counters before enter() starts the game. Balls
 * are then hit, missed or left until none remain, and settleResult() spends the level-ups that
 * stand before RETRY. Tests that leave early check what was booked at once and what was given up.
 */
#include <fmt/core.h>

#include "moon/GameViewMoon.h"
#include "moon/MoonNotices.h"
#include "moon/MoonState.h"
#include "shell/HighScores.h"
#include "shell/Progress.h"
#include "support/Batter.h"
#include "support/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class MoonStarTest : public PlayTest {
 protected:
  MoonStarTest() { openMenu(); }

  /// Goes from the menu past the intro panel.
  void enter(int moonMode = mode::moonStar) {
    startMode(moonMode);
    tap(textContaining("PLAY MOON-STAR"));
    forgetEvents();
  }

  // leave() returns false after the last ball, so this works from whatever ball the game has
  // reached.
  void leaveAllBalls() {
    while (batter.leave()) continue;
  }

  /// Takes every level-up as contact, until the result screen offers RETRY.
  void settleResult() {
    // The condition also acts: whenever it is tried it spends a level-up if one is offered, since
    // RETRY does not appear while a choice is open.
    runUntil(
        [this] {
          if (sees(text("Contact Up"))) tap(text("Contact Up"));
          return sees(text("RETRY"));
        },
        120);
    seconds(1);
  }

  /// No stroke is sure to find the piece where it lies, so it is brought to the ball.
  void takeTheGoldPiece() {
    batter.pitch();
    batter.swing();
    frames(10);
    findAll(picture("goldbat-hd.png")).at(0)->setPosition(*batter.ball());
    runUntilPosted(notice::goldEat, 60);
    forgetEvents();
  }

  // Leaves exactly one slot free, so that the next piece taken completes the set.
  void holdEveryPieceBut(int missing) {
    for (int slot = 0; slot < goldBatSlots; ++slot) {
      if (slot != missing) takeGoldBatPiece(slot);
    }
  }

  std::size_t count(const NodeQuery& query) { return findAll(query).size(); }
  std::size_t ballsShown() { return count(picture("lifeball-hd.png")); }

  static constexpr Point sky{400, 200};
  Batter batter{*this};
};

// What differs between the two modes. The count and the best are pointers because the cases are
// built before any test runs, and the values must be read during play.
struct Variant {
  int mode;
  std::string countCaption, resultCaption, leaderboard;
  const int *count, *best;
  HighScoreTable table;
  std::size_t stars, moons;
};

class MoonStarGameTest : public MoonStarTest, public testing::WithParamInterface<Variant> {};

TEST_P(MoonStarGameTest, NineBallsLeadToTheResultAndFromThereToARetryAndTheMenu) {
  const Variant& variant = GetParam();
  currentPowerLevel = 40;
  googleSignInfo = true;
  enter(variant.mode);

  for (int ball = 1; ball <= 9; ++ball) {
    // The ball in play is already off the display's count: nine are shown before the first ball is
    // used, and one before the ninth.
    EXPECT_EQ(ballsShown(), 10 - ball);
    EXPECT_THAT(effects(), Not(Contains("drum.ogg")));
    // The angle grows from 23 to 47 degrees, so that the nine flights take different paths. Only
    // the ninth hit returns false, as no ball follows it.
    EXPECT_EQ(batter.hit({.degrees = 20.f + 3 * ball}), ball < 9);
  }
  // The loop found no drum before any of the nine hits, so it belongs to the last one.
  EXPECT_THAT(effects(), Contains("drum.ogg"));
  // Copied because RETRY sets the counters back to 0, while the best is compared again after the
  // second game.
  const int moons = *variant.count;
  const int points = scoreMoon;
  ASSERT_GT(moons, 0);
  EXPECT_GT(points, 100 * scoreMoonOneTime);
  EXPECT_TRUE(sees(text(variant.countCaption + std::to_string(moons))));
  EXPECT_TRUE(sees(text(std::to_string(points))));

  settleResult();
  EXPECT_EQ(timesPosted(notice::gameover), 1);
  EXPECT_THAT(texts(),
              testing::IsSupersetOf(
                  Names{fmt::format("SCORE: {}", points), fmt::format("STAR :{}", scoreMoonOneTime),
                        variant.resultCaption + std::to_string(moons), "New HighScore!!"}));
  EXPECT_EQ(*variant.best, moons);
  EXPECT_EQ(AstarCounter, scoreMoonOneTime);
  EXPECT_EQ(lastValue(Kind::host, variant.leaderboard), Event::Value{points});
  HighScores::GetHighScores().loadHighScores(variant.table);
  EXPECT_EQ(HighScores::GetHighScores().records()[0], fmt::format("Your Name:{}", points));

  tap(text("RETRY"));
  seconds(1);
  EXPECT_THAT(texts(), ElementsAre("0", variant.countCaption + "0"));
  EXPECT_EQ(ballsShown(), 9);
  // The new game must have its full number of stars and moons again, whatever the first one hit.
  EXPECT_EQ(find<GameViewMoon>()->child(25)->children().size(), variant.stars);
  EXPECT_EQ(count(picture("map-moon-hd.png")), variant.moons);

  // Leaving every ball hits no moon, which makes the second game worse than the first.
  leaveAllBalls();
  settleResult();
  EXPECT_EQ(*variant.best, moons) << "a worse game leaves the best alone";
  tap(text("MAIN MENU"));
  EXPECT_TRUE(sees(ofClass("MenuLayer")));
}

INSTANTIATE_TEST_SUITE_P(
    BothModes, MoonStarGameTest,
    testing::Values(
        Variant{mode::moonStar, "MOON: ", "moon hit num :", "updateTopMoonStar1ScoreLeaderboard",
                &moonHitTotalNumber, &moonStarHitNum, HighScoreTable::moonStar, 598, 12},
        Variant{mode::moonStar2, "MOON ON: ", "moon on num :", "updateTopMoonStar2ScoreLeaderboard",
                &moonOnTotalNum, &moonStar2HitNum, HighScoreTable::moonStar2, 599, 11}));

class MoonStarWideTest : public PlayTest {};

TEST_F(MoonStarWideTest, TheIntroPanelFitsALowWindow) {
  settings.width = 1280;
  settings.height = 720;
  startMode(mode::moonStar);
  const Node* chain =
      find(text("chain-reaction\n  moon off bonus\n\n  1 time = 1000\n  2 times = 2000\n"
                "  3 times = 4000\n  4 times = 8000\n  5 times = 15000\n  6 times = 30000\n"
                "  7 times = 45000\n  8 times = 70000\n  9 times = 100000\n  10 times = 200000\n"
                "  11 times = 400000\n  12 times = 1 million"));
  ASSERT_TRUE(chain);
  EXPECT_GT(chain->boxOnScreen().y, 0);
  EXPECT_TRUE(
      sees(text("star medal\n\n   = 3 moons\n\n   = 6 moons\n\n   = 12 moons\n\n"
                "   = 24 moons\n\n   = 48 moons")));
}

TEST_F(MoonStarTest, AMissCostsOnlyTheBall) {
  enter();
  EXPECT_TRUE(batter.miss());
  EXPECT_THAT(effects(), ElementsAre("pitchAndEye.ogg", "redRamp.ogg", "ballStartSound.ogg",
                                     "B1.ogg", "traningGround.ogg"));
  EXPECT_THAT(posts(), ElementsAre("nineBall", "clearBack"));
}

TEST_F(MoonStarTest, ATapAfterTheLastFlightEndsTheGameOnce) {
  enter();
  for (int ball = 1; ball <= 8; ++ball) batter.leave();
  batter.pitch();
  batter.swing();
  runUntil(
      [this] {
        // Taps on every try, so several may land around the end of the flight. The game must still
        // be ended just once.
        tap(sky);
        return timesPosted(notice::gameover) > 0;
      },
      60);
  seconds(2.8f);
  EXPECT_TRUE(sees(text("GAME OVER")));
  // Brings the wait to three seconds after the end, when the result replaces GAME OVER.
  seconds(0.2f);
  EXPECT_TRUE(sees(text("-RESULT-")));
  EXPECT_EQ(timesPosted(notice::gameover), 1);
  EXPECT_FALSE(sees(picture("pitch-hd.png")));
}

TEST_F(MoonStarTest, ABallScoopedOffTheGroundDoesNotFallForEver) {
  currentPowerLevel = 15;
  takeGoldBatPiece(goldSlot::moonStar);  // It lies on this flight, and its panel would wait.
  enter();
  batter.pitch();
  down({198, 6});
  runUntil([this] { return batter.ball()->x < 85; });
  move({48, 6});
  float lowest = 0;
  runUntil(
      [&] {
        // The ball is gone on the try that ends the wait, so its height is read only while it
        // exists.
        if (batter.ball()) lowest = std::min(lowest, batter.ball()->y);
        return !batter.ball();
      },
      30);
  // Shows that the ball did fall past the ground. Without this the test would also pass for a
  // stroke that simply lands.
  EXPECT_LT(lowest, -200) << "this stroke should carry the ball beyond its landing strip";
  EXPECT_TRUE(sees(picture("pitch-hd.png")));
}

TEST_F(MoonStarTest, ARetryCallsOffAComingPitch) {
  enter();
  // One wait falls before the lamp turns red and one after it. A pitch that survived the retry
  // would take a ball off the nine.
  for (const float wait : {0.2f, 0.7f}) {
    batter.pressPitchButton();
    seconds(wait);
    retryFromPause();
    seconds(2.5f);
    EXPECT_EQ(nineLife, 9) << wait;
    EXPECT_TRUE(sees(picture("lightg-hd.png"))) << wait;
  }
  batter.leave();
  EXPECT_EQ(nineLife, 8);
}

TEST_F(MoonStarTest, ARetryInMidFlightTakesUpItsGroundAndBringsTheBackgroundsHome) {
  enter();
  const NodeQuery trees = picture("moon-tree-hd.png");
  const std::size_t atHome = count(trees);
  batter.pitch();
  batter.swing();
  seconds(1);
  // The flight lays more ground as it goes. This makes sure that there is some to take up before
  // the retry is checked.
  ASSERT_GT(count(trees), atHome);
  retryFromPause();
  frames(2);
  EXPECT_EQ(count(trees), atHome);
  EXPECT_FALSE(batter.ball());
  // The flight moves and scales both backgrounds, so each must be back at x 0 and full size.
  for (const char* background : {"BackGroundMoon1", "BackGroundMoon2"}) {
    EXPECT_NEAR(findAll(ofClass(background)).at(0)->position().x, 0, 0.01);
    EXPECT_NEAR(findAll(ofClass(background)).at(0)->scale().x, 1, 0.001);
  }
}

TEST_F(MoonStarTest, AStarMilestoneKeepsItsLevelButNotItsCountWhenTheGameIsLeft) {
  // One star short of the milestone, so the first star hit reaches 2000.
  AstarCounter = 1999;
  currentPowerLevel = 40;
  enter();
  batter.pitch();
  batter.swing();
  runUntilSeen(text("CONGRATULATIONS  STAR 2000"));
  pause();
  callFromHost("inviteStart");
  EXPECT_TRUE(sees(ofClass("MenuLayer")));
  EXPECT_EQ(currentEyeLevel, 3 + 1);
  // The level was raised when the milestone came, but the stars of a game are booked with its
  // result. A game that is left early gives them up.
  EXPECT_EQ(AstarCounter, 1999);
}

TEST_F(MoonStarTest, TheTenthGoldPieceRaisesTheLevelsOnceThoughATapFollowsTheShow) {
  holdEveryPieceBut(goldSlot::moonStar2);
  enter(mode::moonStar2);
  takeTheGoldPiece();
  runUntilPosted(notice::goldOkComplete);
  // The tap comes right after the show has ended. If it finished the show a second time, the
  // contact level would be 7 instead of 4.
  tap(sky);
  seconds(2);
  EXPECT_EQ(currentContactLevel, 1 + 3);
  EXPECT_THAT(names(Kind::box), ElementsAre("earned a 'Gold Bat'"));
  EXPECT_TRUE(sees(picture("goldbutton01-hd.png")));
}

TEST_F(MoonStarTest, LeavingDuringTheGoldShowLeavesNoMessageForTheNextGame) {
  holdEveryPieceBut(goldSlot::moonStar);
  enter();
  takeTheGoldPiece();
  leaveFromPause();
  enter();
  // The piece stays taken although its show was cut off, so none lies in the next game.
  EXPECT_EQ(count(picture("goldbat-hd.png")), 0);
  // A ball is played to its end first, which gives a message left waiting the time to appear.
  Batter{*this}.hit();
  EXPECT_THAT(names(Kind::box), IsEmpty());
}

TEST_F(MoonStarTest, TheExperienceIsBookedWhenTheBarFillsAtTheVeryEndOfTheRun) {
  struct Case {
    int held, barSize, gain, heldAfter;
  };
  // With the levels at their limit, the run reaches the save without a level-up having to be
  // tapped.
  currentEyeLevel = currentContactLevel = currentPowerLevel = maxLevel;
  enter();
  for (const auto [held, barSize, gain, heldAfter] :
       {Case{100, 100, 0, 0}, Case{0, 18004, 18005, 1}}) {
    experience = held;
    experienceMax = barSize;
    leaveAllBalls();
    // Set after the last ball and before the result counts it, at 100 points for each unit of
    // experience.
    scoreMoon = 100 * gain;
    runUntilPosted(notice::saveGameData, 60);
    EXPECT_EQ(experience, heldAfter);
    EXPECT_GT(experienceMax, barSize);
    seconds(1);
    tap(text("RETRY"));
  }
}

TEST_F(MoonStarTest, ChoosingPowerTwentyFiveAnnouncesTheSecondMode) {
  currentPowerLevel = 24;
  enter();
  leaveAllBalls();
  // Worth 105 experience, enough to fill the first bar and bring the choice that lifts power from
  // 24 to 25.
  scoreMoon = 10500;
  runUntilSeen(text("Power Up"));
  seconds(1);
  tap(text("Power Up"));
  EXPECT_EQ(lastValue(Kind::box, "Unlock"), Event::Value{"Unlock MOON STAR 2 MODE!"});
}

}  // namespace
