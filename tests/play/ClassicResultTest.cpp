/*
 * Ends classic games and follows the result screen: what is committed at once, how experience
 * turns into level choices, which modes unlock and when the game is saved. finishGame() forces the
 * end by a costly out and returns when the result is up; choose() then works the buttons, and the
 * save notice marks the end of the sequence. Levels, experience and counters are set beforehand to
 * fix how many choices come.
 */
#include "classic/ClassicNotices.h"
#include "classic/ClassicState.h"
#include "engine/ui/MessageBoxes.h"
#include "hud/CounterCopies.h"
#include "shell/HighScores.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

struct ClassicResult : PlayTest {
  /// Ends the game with that score by an out that takes the whole life bar.
  void finishGame(int finalScore) {
    score = finalScore;
    cycleOut = 1000;
    // Counts and boxes read after this belong to the ending alone.
    forgetEvents();
    post(notice::out);
    runUntilSeen(text("-RESULT-"));
  }

  /// Waits until the button has come to rest, and taps it.
  void choose(std::string_view caption) {
    runUntilSeen(text(caption));
    seconds(0.9f);
    tap(text(caption));
  }

  Names boxTexts() {
    Names shown;
    for (const RecordedEvent& box : events(Kind::box)) {
      shown.push_back(std::get<std::string>(box.value));
    }
    return shown;
  }

  // Closing one box can bring up the next, so it repeats until none shows.
  void dismissBoxes() {
    while (engine::messageBoxes().showing()) dismiss();
  }

  void setLevels(int power, int contact, int eye) {
    currentPowerLevel = power;
    currentContactLevel = contact;
    currentEyeLevel = eye;
  }

  std::string bestRecord(HighScoreTable table) {
    HighScores::GetHighScores().loadHighScores(table);
    return std::string(HighScores::getScoreFromRecord(HighScores::GetHighScores().records()[0]));
  }
};

TEST_F(ClassicResult, AGameOfNothingButOutsEndsInAResultAndCanBeRetried) {
  startMode(mode::minor);
  for (int pitch = 1; pitch <= 5; ++pitch) {
    // The fourth pitch opens step 2, whose ceremony follows its out.
    runUntil(
        [&] {
          // Tapped again and again because the button may not be there yet; the notice count shows
          // when a tap has taken.
          tap(picture("pitch-hd.png"));
          return timesPosted(notice::pitchButton) == pitch;
        },
        20);
    // Five outs use up the bar, so the last pitch leads to game over in place of a new button.
    runUntilPosted(pitch < 5 ? notice::pitchVisible : notice::viewGameover);
  }
  seconds(1.6f);
  EXPECT_TRUE(sees(text("GAME OVER")));
  seconds(1.4f);
  EXPECT_FALSE(sees(text("GAME OVER")));
  EXPECT_THAT(texts(), IsSupersetOf({"-RESULT-", "MAX:   0 ft"}));
  EXPECT_EQ(homerunLevel, 2);

  choose("RETRY");
  EXPECT_FALSE(sees(text("-RESULT-")));
  EXPECT_TRUE(sees(picture("ii-hd.png")));
  tap(picture("pitch-hd.png"));
  runUntilPosted(notice::pitchVisible);
}

TEST_F(ClassicResult, CommitsAtOnceAndRecordsAndSavesWhenTheExperienceHasRunIn) {
  startMode(mode::minor);
  googleSignInfo = true;
  homerunLevelCopy = 15;
  AcarCounterCopy = 12;
  maxDistance = 3000;
  finishGame(5050);
  EXPECT_THAT(hostCalls(), ElementsAre("updateTopMinorScoreLeaderboard", "updateAchievementTotal"));
  EXPECT_THAT(texts(), IsSupersetOf({"SCORE:  5050", "MAX:   324 ft"}));
  // 5050 / 100 is cut to 50.
  EXPECT_EQ(experience, 50);
  EXPECT_EQ(AcarCounter, 12);
  EXPECT_EQ(homerunLevel, 15);
  EXPECT_FALSE(sees(picture("Obj_achievement-hd.png")));

  runUntilPosted(notice::saveGameData, 0.3f);
  EXPECT_THAT(texts(), IsSupersetOf({"EXP: 0 / 50", "New HighScore!!"}));
  EXPECT_THAT(boxTexts(), ElementsAre("Unlock MAJOR MODE!", "Unlock BUNT MODE!"));
  EXPECT_EQ(bestRecord(HighScoreTable::minor), "5050");

  dismissBoxes();
  seconds(1);
  // Noted beforehand, since the achievements screen will cover the buttons. The second and third
  // taps must do nothing: neither open another screen nor start a retry.
  const engine::Point retryButton = find(text("RETRY"))->position();
  const engine::Point achievementsButton =
      find(picture("Obj_achievement-hd.png"))->boxOnScreen().centre();
  for (const engine::Point at : {achievementsButton, achievementsButton, retryButton}) tap(at);
  EXPECT_EQ(findAll(ofClass("achievement")).size(), 1u);
  EXPECT_EQ(timesPosted(notice::gameViewInit), 0);
  tap(picture("back-hd.png"));
  choose("MAIN MENU");
  EXPECT_TRUE(sees(ofClass("MenuLayer")));
}

TEST_F(ClassicResult, MajorKeepsItsOwnRecordsAndUnlocksNothing) {
  startMode(mode::major);
  homerunLevelCopy = 15;
  finishGame(700);
  runUntilPosted(notice::saveGameData);
  // Major writes its level to a variable of its own, and its 700 points to its own table.
  EXPECT_EQ(homerunLevelMajor, 15);
  EXPECT_EQ(bestRecord(HighScoreTable::major), "700");
  EXPECT_THAT(boxTexts(), IsEmpty());
  EXPECT_THAT(hostCalls(), IsEmpty());
}

TEST_F(ClassicResult, FullBarsAreSpentFirstAndMilestoneBonusesLast) {
  startMode(mode::minor);
  setLevels(14, 98, 3);
  homerunLevelCopy = 15;
  post(notice::achieveMent, "CAR2");
  finishGame(30000);
  runUntilSeen(text("What kind of level\nwill you upgrade?"));
  // The 300 experience fill two bars, so the size grows from 100 to 120 to 144 and two level ups
  // are due; CAR2 adds a third as a bonus.
  EXPECT_EQ(experienceMax, 144);
  dismissBoxes();

  choose("Power Up");
  EXPECT_THAT(boxTexts(),
              ElementsAre("Unlock MAJOR MODE1", "Unlock BUNT MODE!", "Unlock MOON STAR MODE!"));
  dismissBoxes();
  choose("Contact Up");
  EXPECT_THAT(texts(), IsSupersetOf({"15/99", "99/99", "Contact Level Full Up"}));
  runUntilSeen(text("achievement bonus \n1 level up"));
  tap(text("Contact Level Full Up"));
  choose("Eye Up");
  // A second tap after the last choice must not raise the level to 5.
  tap(text("Eye Up"));
  EXPECT_EQ(currentContactLevel, 99);
  EXPECT_EQ(currentEyeLevel, 4);
  EXPECT_EQ(timesPosted(notice::saveGameData), 0);

  runUntilPosted(notice::saveGameData);
  seconds(1);
  EXPECT_THAT(texts(), IsSupersetOf({"SCORE:  30000", "RETRY", "MAIN MENU"}));
  EXPECT_FALSE(sees(text("Eye Up")));

  // The bonus belonged to that game alone.
  tap(text("RETRY"));
  finishGame(0);
  // With no bonus and no new experience to run in, the save comes almost at once.
  runUntilPosted(notice::saveGameData, 0.1f);
}

TEST_F(ClassicResult, ABonusAloneOpensTheChoiceAndFillingTheLastLevelClosesIt) {
  startMode(mode::minor);
  setLevels(99, 99, 98);
  post(notice::achieveMent, "STAR2");
  post(notice::achieveMent, "STAR3");
  finishGame(0);
  choose("Eye Up");
  EXPECT_THAT(texts(), IsSupersetOf({"achievement bonus \n2 level up", "Power Level Full Up"}));
  // Two bonus levels were due but one was left to take, 98 to 99, so the choice closes with a
  // bonus unspent.
  runUntilPosted(notice::saveGameData, 1.2f);
}

TEST_F(ClassicResult, WithAllLevelsFullTheSaveWaitsForABarFilledByTheLastPoint) {
  startMode(mode::minor);
  setLevels(99, 99, 99);
  // One more point overfills the bar. No level can rise, yet the save has to wait until EXP FULL!
  // has gone and the bar has grown.
  experience = 100;
  finishGame(100);
  runUntilSeen(text("EXP FULL!"));
  runUntilPosted(notice::saveGameData);
  EXPECT_FALSE(sees(text("EXP FULL!")));
  EXPECT_EQ(experienceMax, 120);
  seconds(3);
  EXPECT_EQ(timesPosted(notice::saveGameData), 1);
  EXPECT_TRUE(sees(text("RETRY")));
}

TEST_F(ClassicResult, LevelsFilledAfterTheScreenWasBuiltStillLeaveAWayOut) {
  startMode(mode::minor);
  setLevels(97, 97, 97);
  finishGame(11000);
  // Raises the levels while the buttons already stand, so the choice must still end in a limit box
  // and leave an exit.
  post(notice::goldOkComplete);
  choose("Power Up");
  EXPECT_THAT(boxTexts(), ElementsAre("power level 99 limit"));
  EXPECT_EQ(currentPowerLevel, 100);
  dismissBoxes();
  choose("MAIN MENU");
  EXPECT_TRUE(sees(ofClass("MenuLayer")));
}

}  // namespace
