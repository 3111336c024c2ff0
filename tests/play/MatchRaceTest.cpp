// Batting, the bars, the faces and the result of an online race.

#include "field/PitchCatalog.h"
#include "shell/Progress.h"
#include "support/MatchTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

constexpr Point eye{160, 140};

// Corners of the face cells in their sheet, in the form in which faces() reads them from the
// sprites.
constexpr Point neutral{0, 0}, worried{84, 0}, confident{168, 0}, cheering{0, 84}, dismayed{84, 84},
    winner{164, 84}, loser{0, 164};

// Adds readings of the faces, the bars and the eye's preview to MatchTest, and a way from a
// finished race into the next.
struct MatchRace : MatchTest {
  /// Where in their sheet this player's and the opponent's faces are taken from.
  std::vector<Point> faces() {
    std::vector<Point> cells;
    // The tests rely on the order of this search: this player's face comes first, the opponent's
    // second.
    for (const Node* face : findAll(ofClass("Face"))) {
      cells.push_back({face->content().rect->x, face->content().rect->y});
    }
    return cells;
  }

  /// Where the heads of this player's and the opponent's bars are, once they have stopped flashing.
  std::vector<float> barHeads() {
    frames(3);
    std::vector<float> heads;
    for (const Node* cap : findAll(picture("tbar7-hd.png"))) heads.push_back(cap->position().x);
    return heads;
  }

  // The batch node stays in the scene and has a child only while a preview is shown, so null means
  // that there is no preview. The batch itself must exist, as front() needs a result.
  Node* preview() {
    const Node* batch = findAll(picture("ballPosition-hd.png")).front();
    return batch->children().empty() ? nullptr : batch->children().front().get();
  }

  // Needs a finished race. This player's YES comes first, then the opponent's, and only then the
  // start with its table number; the helper returns once batting is possible.
  void startRematch(int table) {
    awaitButton("YES");
    tap(text("YES"));
    callFromHost("rematch", 1);
    callFromHost("begin", table);
    runUntil([&] { return canBat(); });
  }
};

TEST_F(MatchRace, IsWonByBattingAloneAndEveryHitIsSent) {
  startRace();
  // hit() returns false once the race is over, and 60 pitches are the limit if it is not won by
  // then.
  for (int pitch = 0; pitch < 60 && batter.hit(); ++pitch) continue;
  ASSERT_TRUE(runUntilSeen(text("YOU WIN!")));

  int steps = 0;
  int hits = 0;
  for (const RecordedEvent& call : events(Kind::host)) {
    if (call.name != "multiScore") continue;
    steps += std::get<int>(call.value);
    ++hits;
  }
  EXPECT_EQ(hits, timesPosted("downball"));
  // A bar's head starts at -9 and stops at 220, so a race is 229 steps long.
  EXPECT_GE(steps, 229);
  // Each hit sends its points times 0.04 with the fraction dropped: 360 points are 14.4 and send
  // 14. Less than one step is lost per hit, so the number of hits is the tolerance.
  EXPECT_NEAR(steps, scoreMulti * 0.04, hits);
  EXPECT_EQ(majorMultiScore, 1);
}

TEST_F(MatchRace, AHitIsScoredSentAndAnnounced) {
  struct Case {
    float distance;
    int code, gold, bonus, points;
    Names requests;
    std::string banner;
  };
  startRace();
  // Points are a tenth of the distance, times 1, 1.2 or 1.5 for codes 1, 2 and 3. A gold value of
  // 2 doubles them before the bonus is added: 300 * 2 + 50 = 650, which sends 26 steps. The short
  // hit drops fractions twice: 24.6 becomes 24 points, and 0.96 of a step becomes 0. The fifth row
  // is a home run by its distance alone, despite code 1.
  for (const Case& hit : {
           Case{3000, 1, 0, 0, 300, {"multiScore 12"}, " 324 ft"},
           Case{3000, 2, 0, 0, 360, {"multiScore 14", "multiHomerun"}, "HOME RUN"},
           Case{3000, 3, 0, 0, 450, {"multiScore 18", "multiHomerun"}, "NICE HOME RUN"},
           Case{3000, 1, 2, 50, 650, {"multiScore 26"}, " 324 ft"},
           Case{4500, 1, 0, 0, 450, {"multiScore 18", "multiHomerun"}, "awesome home run"},
           Case{246, 1, 0, 0, 24, {"multiScore 0"}, " 26 ft"},
       }) {
    const int expected = scoreMulti + hit.points;
    // Both globals are set in every round, so nothing of the row before can change this hit's
    // points.
    goldBallFlagMulti = hit.gold;
    starScoreMulti = hit.bonus;
    scoreHit(hit.distance, hit.code);
    EXPECT_EQ(timesPosted("endDisplay"), 1);
    EXPECT_EQ(takeRequests(), hit.requests);
    EXPECT_THAT(texts(), IsSupersetOf({hit.banner, std::to_string(expected)}));
    post("clearBack");
    EXPECT_FALSE(sees(text(hit.banner)));
  }
}

TEST_F(MatchRace, TheBarsMirrorEachOtherAndStopAtTheMiddle) {
  startRace();
  EXPECT_THAT(barHeads(), ElementsAre(-9, 491));
  scoreHit(3000);
  callFromHost("barMove", 12);
  // Twelve steps move this player's head from -9 to 3. The opponent's goes 14 to the left, from
  // 491 to 477, and in a full race 231 against 229.
  EXPECT_THAT(barHeads(), ElementsAre(3, 477));

  // Both amounts are far beyond a whole race, the second close to the largest int, and the heads
  // must still stop at the middle.
  scoreHit(99'000);
  callFromHost("barMove", 2'000'000'000);
  EXPECT_THAT(barHeads(), ElementsAre(220, 260));
}

TEST_F(MatchRace, FacesReactForTwoSecondsAndWorryWhenTheRivalIsClose) {
  startRace();
  post("out");
  callFromHost("youHomerun");
  EXPECT_THAT(faces(), ElementsAre(dismayed, cheering));
  seconds(2.6f);
  EXPECT_THAT(faces(), ElementsAre(neutral, neutral));

  // The worry starts at 160 steps: 159 leave both faces as they are, and the one that follows
  // changes them.
  callFromHost("barMove", 159);
  EXPECT_THAT(faces(), ElementsAre(neutral, neutral));
  callFromHost("barMove", 1);
  EXPECT_THAT(faces(), ElementsAre(worried, confident));

  // 35000 with code 2 gives 4200 points and so 168 steps. Now both sides are past 160, which is
  // why both look worried once the cheering ends.
  scoreHit(35'000, 2);
  EXPECT_THAT(faces(), ElementsAre(cheering, worried));
  seconds(2.6f);
  EXPECT_THAT(faces(), ElementsAre(worried, worried));
}

TEST_F(MatchRace, AnOutCostsNothingButIsSentAndTheBackstopStays) {
  startRace();
  EXPECT_TRUE(batter.miss());
  EXPECT_THAT(takeRequests(), Contains("multiOut"));
  // Repeated so that a backstop used up by the first out would show on a later pitch.
  for (int pitch = 0; pitch < 3; ++pitch) {
    seconds(2);
    batter.pitch();
    // The wall gives a ball out before its centre has left the screen.
    runUntilPosted("out");
    EXPECT_GT(batter.ball().value().x, 0);
    EXPECT_THAT(takeRequests(), ElementsAre("multiOut"));
  }
  EXPECT_THAT(barHeads(), ElementsAre(-9, 491));
}

TEST_F(MatchRace, TheEndOfASecondOutLeavesTheNextPitchAlone) {
  startRace();
  batter.pitch();
  batter.swingAndMiss();
  seconds(0.3f);
  post("out");  // As when a ball that has landed is swung at.
  ASSERT_EQ(timesPosted("out"), 2);

  batter.pitch();
  // The end of the second out has been posted by now as well. It must not take this pitch away,
  // which still has to run to an out of its own.
  EXPECT_EQ(timesPosted("pitchVisible"), 2);
  runUntilPosted("out");
  EXPECT_TRUE(batter.waitForNextPitch());
}

// One way for a race to end, with what it must show, play and save. A draw counts as a win.
struct Ending {
  bool mineArrives, opponentsArrives;
  std::string_view title;
  int wins;
  Point myFace, opponentFace;
  std::vector<std::string> effects;
};

struct MatchEnding : MatchRace, testing::WithParamInterface<Ending> {};

TEST_P(MatchEnding, IsShownReportedAndSaved) {
  const Ending& ending = GetParam();
  startRace();
  // 5800 points make 232 steps, just over the 229 of a whole race.
  if (ending.mineArrives) scoreHit(58'000);
  if (ending.opponentsArrives) callFromHost("barMove", wholeRace);
  forgetEvents();

  // GAME OVER is still up at 2.8 seconds, and the title must replace it within the next 0.2.
  seconds(2.8f);
  EXPECT_TRUE(sees(text("GAME OVER")));
  EXPECT_FALSE(sees(picture("ii-hd.png")));
  runUntilSeen(text(ending.title), 0.2f);
  EXPECT_EQ(effects(), ending.effects);
  EXPECT_EQ(find(text(std::to_string(scoreMulti)))->opacity(), 0) << "It would show through.";
  EXPECT_EQ(timesPosted("saveGameData"), 1);
  EXPECT_THAT(takeRequests(),
              ElementsAre("updateTopMultiScoreLeaderboard " + std::to_string(ending.wins),
                          "updateAchievementTotal", "updateAchievementMulti"));

  // Messages and outs that come after the end must change neither the faces nor the saved wins.
  // The three seconds outlast any reaction they could start.
  callFromHost("youOut");
  callFromHost("barMove", 200);
  post("out");
  seconds(3);
  EXPECT_THAT(faces(), ElementsAre(ending.myFace, ending.opponentFace));
  EXPECT_FALSE(sees(picture("pitch-hd.png")));
  EXPECT_EQ(majorMultiScore, ending.wins);
}

INSTANTIATE_TEST_SUITE_P(
    WinLoseDraw, MatchEnding,
    testing::Values(Ending{true, false, "YOU WIN!", 1, winner, loser, {"F2.ogg", "bonus-bar.ogg"}},
                    Ending{false, true, "YOU LOSE!", 0, loser, winner, {"F3.ogg", "bonus-bar.ogg"}},
                    Ending{true, true, "DRAW!", 1, winner, winner, {"bonus-bar.ogg"}}));

TEST_F(MatchRace, AFullBarAndAMilestoneAreSpentAndSavedBeforeTheRematchQuestion) {
  startRace();
  // 2000 points are worth 20 experience. Ten of them fill the bar from 90 to 100 and ten are left
  // over, the 10 that is checked at the end.
  experience = 90;
  scoreHit(20'000);
  // The milestone brings a second level-up, which has to wait until the one for the full bar has
  // been spent; YES comes after both.
  post("AchieveMentMulti", "CAR2");
  callFromHost("barMove", wholeRace);

  runUntilSeen(text("EXP FULL!"));
  EXPECT_THAT(texts(), IsSupersetOf({"SCORE:  2000", "EXP: 10 / 20"}));
  awaitButton("Power Up");
  forgetEvents();
  tap(text("Power Up"));
  runUntilSeen(text("achievement bonus \n1 level up"));
  EXPECT_FALSE(sees(text("YES")));
  tap(text("Eye Up"));
  awaitButton("YES");

  // Counted from the first choice on, so both level-ups share one save.
  EXPECT_EQ(timesPosted("saveGameData"), 1);
  EXPECT_THAT(std::vector({experience, experienceMax, currentPowerLevel, currentEyeLevel}),
              ElementsAre(10, 120, 2, 4));
  EXPECT_THAT(texts(), Not(Contains("SCORE:  2000")));
}

TEST_F(MatchRace, ABarFilledByTheTickPastZeroLeavesNoNegativeExperience) {
  startRace();
  // No points are scored, yet counting down past zero still adds one and fills the bar. What is
  // left over must then be 0 and not -1.
  experience = 99;
  currentPowerLevel = currentContactLevel = currentEyeLevel = 99;
  loseRace();
  EXPECT_EQ(experience, 0);
  EXPECT_EQ(experienceMax, 120);
}

TEST_F(MatchRace, EachRacePitchesTheLeadersTableOrElseTheFirst) {
  const auto plainPitchesInOnePass = [&] {
    int plain = 0;
    for (int pitch = 0; pitch < 21; ++pitch) {
      tap(eye);
      // A missing preview counts as not plain. The eye level of 21 set below gives one look for
      // each of the 21 pitches.
      plain += preview() && preview()->content().rect == familyCell(PitchFamily::plain);
      batter.leave();
      seconds(2);
    }
    return plain;
  };
  openMenu();
  currentEyeLevel = 21;
  startRace(Side::follower, 1);
  EXPECT_EQ(plainPitchesInOnePass(), 9);

  callFromHost("barMove", wholeRace);
  startRematch(30);
  // The count differs from the 9 above, which shows that the rematch pitches from another table.
  EXPECT_EQ(plainPitchesInOnePass(), 12);
}

TEST_F(MatchRace, TheFieldHasNoLampAndTwoCarsThatCountAsOne) {
  startRace();
  EXPECT_THAT(findAll(picture("lightg-hd.png")), IsEmpty());
  EXPECT_EQ(findAll(tagged(76)).size(), 2u);
  EXPECT_THAT(findAll(tagged(73)), IsEmpty());
}

TEST_F(MatchRace, AnEyeTouchJustBeforeTheFieldResetStillGetsAPitch) {
  startRace();
  // Puts the touch between the end of an out and the field reset that follows it. The preview is
  // lost then, but the pitch must still come.
  post("pitchVisible");
  tap(eye);
  frames(1);
  EXPECT_FALSE(preview());
  EXPECT_TRUE(batter.leave());
}

TEST_F(MatchRace, ARematchClearsAPreviewAndRefillsTheEye) {
  startRace();
  tap(eye);
  ASSERT_TRUE(preview());
  callFromHost("barMove", wholeRace);
  startRematch(1);
  EXPECT_FALSE(preview());
  EXPECT_TRUE(sees(picture("bteye1-hd.png")));
  // The eye's uses are back to the full three, though one was spent in the first race.
  EXPECT_TRUE(sees(text("3")));
}

}  // namespace
