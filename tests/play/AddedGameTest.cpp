/*
 * Plays the five added modes from the menu to their results and checks what one game leaves to the
 * next. The parameterized test takes a mode through a hit, three outs, the saved record and a
 * retry; the others cover gold bat pieces, the chain of unlocks, the timing after an out and the
 * experience bar. Opened modes and bat pieces carry over from game to game, so the order of games
 * within a test matters.
 */
#include <set>

#include "shell/HighScores.h"
#include "shell/ModeLocks.h"
#include "support/AddedTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One row of the parameterized test. The name is also part of the expected leaderboard call: Bunt
// gives updateTopBuntScoreLeaderboard.
struct ModeCase {
  std::string name;
  int number;
  HighScoreTable table;
  std::string landscape;
  /// The faces that the script's first cycle can show.
  std::set<std::pair<float, float>> faces;
  Stroke stroke;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.name; }

class AddedGameTest : public AddedTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(AddedGameTest, IsPlayedThroughThreeOutsToItsResultAndAgain) {
  const ModeCase& mode = GetParam();
  openMenu();
  googleSignInfo = true;
  startMode(mode.number);
  EXPECT_THAT(hostCalls(), Contains("loadingstop"));
  EXPECT_TRUE(sees(picture(mode.landscape)));
  EXPECT_EQ(sees(picture("bteye1-hd.png")), mode.number == mode::total);

  bat(mode.stroke);
  const engine::Rect face = *findAll(picture("ballFace-hd.png") && tagged(4))[0]->content().rect;
  EXPECT_THAT(mode.faces, Contains(std::pair(face.x, face.y)));
  // Kept because the result screen, the leaderboard and the record must show this same number
  // after the outs.
  const int score = scoreNew;
  ASSERT_GT(score, 0);
  EXPECT_TRUE(sees(text(std::to_string(score))));
  EXPECT_TRUE(batter.waitForNextPitch());

  EXPECT_TRUE(batter.leave());
  EXPECT_EQ(outsLeft(), 2);
  finishGame();
  EXPECT_EQ(timesPosted(notice::out), 3);
  EXPECT_EQ(outsLeft(), 0);
  EXPECT_TRUE(sees(text("SCORE:  " + std::to_string(score))));
  // Whole hundreds count: 1234 points would give 12.
  EXPECT_EQ(experience, score / 100);
  EXPECT_EQ(lastValue(Kind::host, "updateTop" + mode.name + "ScoreLeaderboard"),
            engine::Event::Value{score});
  HighScores::GetHighScores().loadHighScores(mode.table);
  EXPECT_EQ(HighScores::getScoreFromRecord(HighScores::GetHighScores().records()[0]),
            std::to_string(score));

  tap(text("RETRY"));
  EXPECT_EQ(outsLeft(), 3);
  EXPECT_EQ(scoreNew, 0);
  bat(mode.stroke);
  EXPECT_GT(scoreNew, 0);
  batter.waitForNextPitch();
  finishGame();
  tap(text("MAIN MENU"));
  EXPECT_TRUE(sees(ofClass("MenuLayer")));
}

// GoogleTest requires unique alphanumeric names here. A row without a stroke bats with the default
// one.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, AddedGameTest,
    testing::Values(
        ModeCase{"Bunt", mode::bunt, HighScoreTable::bunt, "BG_bunt-hd.png", {{0, 0}}, {20, 50}},
        ModeCase{"Total", mode::total, HighScoreTable::total, "bg2k1.png", {{0, 0}, {56, 0}}},
        ModeCase{"Faster", mode::faster, HighScoreTable::faster, "BG_faster3-hd.png", {{56, 0}}},
        ModeCase{"Giant", mode::giant, HighScoreTable::giant, "BG_giant1-hd.png", {{168, 168}}},
        ModeCase{"Cutter", mode::cutter, HighScoreTable::cutter, "BG_tresk-hd.png", {{0, 224}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AddedTest, EveryModesPieceOfTheGoldBatIsWithinReachOfAStroke) {
  struct Shot {
    int mode, slot, pitchType, powerLevel;
    Stroke stroke;
  };
  constexpr Shot shots[] = {{mode::bunt, 6, 0, 1, {37, 152}},
                            {mode::total, 7, 0, 41, {43, 215}},
                            {mode::faster, 5, 5, 33, {19, 183}},
                            {mode::giant, 8, 43, 12, {59, 177}},
                            {mode::cutter, 9, 63, 31, {42, 129}}};
  openMenu();
  // The count of pieces held runs on from mode to mode, so the panels read 1 / 10 up to 5 / 10.
  for (int held = 0; const Shot& shot : shots) {
    SCOPED_TRACE(shot.mode);
    currentPowerLevel = shot.powerLevel;
    enterScripted(shot.mode, shot.pitchType);
    bat(shot.stroke);
    EXPECT_TRUE(hasGoldBatPiece(shot.slot));
    runUntilSeen(text(std::to_string(++held) + " / 10"));
    tap(picture("main_x01-hd.png"));
    leaveFromPause();
  }
}

TEST_F(AddedTest, EachModeOpensTheNextAtItsScoreAndSaysSoOnce) {
  struct Link {
    int mode, score;
    Names boxes;
  };
  for (const auto& [number, score, boxes] : {Link{mode::bunt, 5000, {"Unlock TOTAL MODE!"}},
                                             {mode::total, 15000, {"Unlock FASTER MODE!"}},
                                             {mode::faster, 10000, {"Unlock GIANT MODE!"}},
                                             {mode::giant, 10000, {"Unlock CUTTER MODE!"}},
                                             {mode::cutter, 50000, {}}}) {
    SCOPED_TRACE(number);
    // Apart from bunt, a mode must have been opened by the round before it, so the rows must stay
    // in this order.
    ASSERT_TRUE(number == mode::bunt || isModeOpen(number));
    enter(number);
    // A bar this long stays unfilled: even 50000 points bring 500 experience, so no level choice
    // gets in the way of the result buttons.
    experienceMax = 100000;
    const auto boxesAfterScoring = [&](int points) {
      forgetEvents();
      scoreNew = points;
      finishGame();
      dismiss();
      return names(Kind::box);
    };
    // For bunt, 4999 opens nothing, the first 5000 opens the next mode and a second 5000 stays
    // silent.
    EXPECT_THAT(boxesAfterScoring(score - 1), IsEmpty());
    tap(text("RETRY"));
    EXPECT_EQ(boxesAfterScoring(score), boxes);
    tap(text("RETRY"));
    EXPECT_THAT(boxesAfterScoring(score), IsEmpty());
    tap(text("MAIN MENU"));
  }
}

TEST_F(AddedTest, AnOutGivesTheButtonBackAfterItsBannerAndTheThirdEndsTheGame) {
  enter(mode::faster);
  const auto secondsFromOutTo = [&](const std::function<void()>& wait) {
    batter.pitch();
    runUntilPosted(notice::out);
    const auto frameOfLastPost = [&] { return events(Kind::post).back().frame; };
    const auto out = frameOfLastPost();
    wait();
    // A post of its own stamps the frame in which the wait ended; at 60 frames to a second the
    // difference becomes seconds.
    post("now");
    return (frameOfLastPost() - out) / 60.0;
  };
  for (int out = 1; out <= 2; ++out) {
    EXPECT_NEAR(secondsFromOutTo([&] { runUntilPosted(notice::pitchVisible); }), 1.7, 0.04);
  }
  EXPECT_NEAR(secondsFromOutTo([&] { runUntilSeen(text("-RESULT-")); }), 4.3, 0.06);
  EXPECT_FALSE(sees(picture("ii-hd.png")));
}

TEST_F(AddedTest, ABarFilledByTheLastPointHasGrownBeforeTheGameIsSaved) {
  enter(mode::cutter);
  currentPowerLevel = currentContactLevel = currentEyeLevel = maxLevel;
  // With 200 points worth 2 experience, 99 runs past 100 and the bar restarts at 0 with a size of
  // 120.
  experience = 99;
  scoreNew = 200;
  strikeOut();
  runUntilPosted(notice::saveGameData);
  EXPECT_THAT((std::array{experience, experienceMax}), ElementsAre(0, 120));
}

}  // namespace
