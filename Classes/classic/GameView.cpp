/*
 * Runs the leagues' play layer by giving the general ball field their rules and adding the ladder
 * of steps, gold pieces and ceremonies to it. The field's settings are read from the global game
 * mode during construction, so the mode has to be chosen first. Each reset hands the pitcher its
 * script and clears the shared counters. Notices carry the rest: a pitch request goes out, while
 * the chance ball, the game's end and a restart come in.
 */
#include "classic/GameView.h"

#include "classic/ClassicNotices.h"
#include "classic/ClassicState.h"
#include "classic/LeagueCourse.h"
#include "classic/LeagueCycles.h"
#include "field/Fence.h"
#include "field/GuideLines.h"
#include "hud/CounterCopies.h"
#include "hud/FlightScore.h"
#include "shell/Progress.h"
#include "shell/Session.h"

using namespace engine;

namespace {

// Lives outside the class, so it outlasts any single GameView.
float prevSwingSpeed = 0;

bool isMajor() { return gamemode == mode::major; }

LeaguePitcher::Rules leaguePitching() {
  if (isMajor()) return {.pitchWindow = majorPitchWindow, .pitchCostGrowth = 3, .outCostGrowth = 6};
  return {.pitchWindow = minorPitchWindow, .pitchCostGrowth = 1, .outCostGrowth = 2};
}

// Only MINOR sets a course end. It must stay at `minorDistanceLimit`, where the constructor draws
// the line.
FlightJudge::Rules leagueJudging() {
  if (isMajor()) return {};
  return {.courseEnd = {{.line = minorDistanceLimit, .closingDelay = 0.6f}}};
}

FieldLayer::Settings leagueField() {
  return {
      .play = {.ground = {.sparePages = 0}},
      .record = {distanceBatt, maxDistance, goldBallFlag, &minorOutBugFlag},
      .judge = leagueJudging(),
      .course = leagueCourse(),
      .scrollerStopFlag = scrollerStopFlag,
      .crashes = leagueCrashes(),
      .targets = leagueTargets(),
  };
}

}  // namespace

GameView::GameView()
    : FieldLayer(leagueField(), prevSwingSpeed),
      goldPieces_(*this, flight_, leagueGoldPieces()),
      ceremony_(*this) {
  addFence(*this, ground_);
  if (!isMajor()) addCourseEndLine(*this, minorDistanceLimit);

  observe(notice::chance, [this] { pitcher_.chanceBall(); });
  observe(notice::viewGameover, [this] { viewGameover(); });
  observe(notice::gameViewInit, [this] { gameViewInit(); });
}

void GameView::enteredStage() {
  startGame();
  goldPieces_.place();
}

void GameView::afterStep() {
  // The reset comes before the inPlay() test, so the rest of the step works on the state that the
  // reset leaves.
  if (flight_.objectTag) resetField();
  if (!ball_.inPlay()) return;

  ball_.placePictures();
  goldPieces_.collect(ball_.position());
  targets_.collect(ball_.position());
  judge_.watch(ball_.position());
  watchSwing();
  if (flight_.ballHitTag) followFlight();
  walkContacts();
}

void GameView::pitchRequested() { notifications().post(notice::pitchButton); }

bool GameView::isLastPitch() const { return gameoverFlag; }

// The type is read after the base class has made the ball, so that it belongs to the new pitch.
void GameView::creatBall(int code) {
  FieldLayer::creatBall(code);
  BallType = ball_.pitch().type;
}

// Counts MAJOR landings strictly beyond `parkLength`; one exactly on it does not count.
void GameView::countFinish(Finish finish) {
  if (isMajor() && finish == Finish::landing && distanceBatt > parkLength) {
    countTowardsMilestones(AlongHomerunCounterCopy, notice::achieveMent);
  }
}

void GameView::gameViewInit() {
  // Cancelled first, so that no waiting ceremony step runs on into the new game.
  ceremony_.cancel();
  restartGame();
}

void GameView::viewGameover() {
  FieldLayer::viewGameover();
  gameIsOver_ = true;
}

void GameView::resetGame() {
  FieldLayer::resetGame();
  // The league's own best step is what a step in this game has to exceed to earn a ceremony.
  pitcher_.start(leaguePitching(), isMajor() ? homerunLevelMajor : homerunLevel);
  // The first press of the pitch button already counts one down.
  nextStepBallint = leaguePitching().pitchWindow.front().pitchCount() + 1;
  gameIsOver_ = false;
  score = newStepScore = BallType = 0;
  starChangeTag = false;
}

// A new best step on a game's last pitch gets no ceremony: the score has been taken by then.
void GameView::resetField() {
  FieldLayer::resetField();
  // takeNewStep() stands first in the test, so the pending step is used up even when the game is
  // over.
  if (pitcher_.takeNewStep() && !gameIsOver_) ceremony_.newStepCongratulation(homerunLevelCopy);
}
