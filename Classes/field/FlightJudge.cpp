/*
 * Decides each pitch from two sides: watch() tests the ball's position, and the touch methods
 * react to what it hits. Whoever decides a scoring flight sets cameraStopFlag, which turns later
 * decisions away, then records the distance, tells the HUD and has the closer end the flight. Outs
 * go through callOut(), which a latch holds to one for each pitch if the mode supplies it.
 */
#include "field/FlightJudge.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "hud/FlightScore.h"
#include "hud/GameNotices.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Session.h"

using namespace engine;

namespace {

// Design units from the left edge.
constexpr float infieldEnd = 245;
constexpr float homeRunDistance = 3800;
constexpr float crowdLine = 4100;

constexpr float cheerDelay = 0.5f;

void announce(HitResultCode code) {
  notifications().post(notice::downball, static_cast<int>(code));
}

void sori_wa() { gameApp().b3(); }

}  // namespace

struct FlightJudge::HomeRun {
  Finish finish;
  HitResultCode code;
  std::string_view effect;
  std::string_view goldEffect;
  Point effectOffset;
  void (GameApp::*cue)();
};

FlightJudge::FlightJudge(Node& layer, Crew crew, FlightRecord record, const Rules& rules,
                         std::function<void(Finish)> onFinish)
    : layer_(layer),
      flight_(crew.flight),
      crew_(crew),
      record_(record),
      rules_(rules),
      onFinish_(std::move(onFinish)) {
  // The marker exists only where distances score. markLanding() uses it unchecked and is therefore
  // called only after landsInPlay() has tested the same rule.
  if (rules.scoresDistance) marker_.emplace(layer, rules.grass);
}

// Once the strip lies under the ball, only its landing can decide the flight.
void FlightJudge::watch(Point ball) {
  // callOut() stands last because it acts as well as answers: it must not run until the other two
  // conditions hold, and the reset is asked for only if the out was really given.
  if (ball.x < 0 && !crew_.strip.laid() && callOut()) flight_.objectTag = true;

  crew_.strip.watch(ball);

  const bool undecidedInAir = flight_.ballHitTag && !flight_.cameraStopFlag && !crew_.strip.laid();
  if (undecidedInAir && rules_.courseEnd && ball.x >= design::x(rules_.courseEnd->line)) {
    reachCourseEnd();
  }

  // The exchange runs only beyond the line, so the first step past it cheers and later ones do
  // not, until reset() clears the flag.
  if (ball.x > design::x(crowdLine) && !std::exchange(crowdCheered_, true)) gameApp().b2();

  if (ball.y < 0 && !flight_.cameraStopFlag) fallThroughGround(ball);
}

void FlightJudge::touchGround(Point ball) {
  if (flight_.cameraStopFlag || flight_.swingOutFlag) return;
  director().setTimeScale(1);
  flight_.cameraStopFlag = true;

  // No bat was made for this pitch, so the ball came down untouched. If no out can be given, the
  // pitch button comes back, except after the end of the game.
  if (!flight_.creatBattFlag) {
    const bool out = flight_.ballStartFlag && callOut();
    if (!out && !gameIsOver_) crew_.controls.showButton();
  } else if (landsInPlay(ball)) {
    // The distance is stored before onFinish_ and markLanding(), as both depend on an up-to-date
    // record.
    measure(ball.x);
    if (ball.x > parkLength) gameApp().b3();
    onFinish_(Finish::landing);
    markLanding();
  } else {
    callOut();
  }
  gameApp().a5();
}

void FlightJudge::touchBackstop() {
  if (flight_.ballStartFlag && !flight_.swingOutFlag && !flight_.cameraStopFlag) callOut();
  flight_.objectTag = true;
}

void FlightJudge::touchHomeRunSensor(Point ball) {
  scoreHomeRun({Finish::homeRun, HitResultCode::homeRun, "homerun-hd.plist", "homerunGold-hd.plist",
                Point{15, -20}, &GameApp::a4},
               ball);
}

void FlightJudge::touchNiceHomeRunSensor(Point ball) {
  scoreHomeRun({Finish::niceHomeRun, HitResultCode::niceHomeRun, "critical-hd.plist",
                "criticalGold-hd.plist", Point{20, 0}, &GameApp::a10},
               ball);
}

bool FlightJudge::callOut() {
  if (outGiven() || gameIsOver_) return false;
  notifications().post(notice::out);
  if (record_.outLatch) *record_.outLatch = true;
  gameApp().b1();
  return true;
}

void FlightJudge::forgetOut() {
  if (record_.outLatch) *record_.outLatch = false;
}

void FlightJudge::parkFlag() {
  if (marker_) marker_->park();
}

// The out latch is left alone. startGame() clears it through forgetOut(), while restartGame() lets
// an out that was given stand.
void FlightJudge::clearRecord() {
  record_.distanceBatt = record_.maxDistance = 0;
  gameIsOver_ = false;
}

void FlightJudge::reset() {
  homeRunEffect_.remove();
  crowdCheered_ = false;
}

void FlightJudge::reachCourseEnd() {
  flight_.cameraStopFlag = true;
  if (!rules_.scoresDistance) {
    callOut();
    return;
  }
  // Taken from the line and not from the ball, so it does not matter how far a fast ball
  // overshoots in one step: a line at 5000 records 5001.
  measure(rules_.courseEnd->line + 1);
  announce(HitResultCode::landed);
  gameApp().b3();
  crew_.closer.closeAfter(rules_.courseEnd->closingDelay);
  onFinish_(Finish::courseEnd);
}

// A ball can drop too fast for the strip, or roll off its end. It scores, but quietly.
void FlightJudge::fallThroughGround(Point ball) {
  flight_.cameraStopFlag = true;
  if (!flight_.creatBattFlag) {
    if (flight_.ballStartFlag && !gameIsOver_) crew_.closer.returnToBatter();
  } else if (landsInPlay(ball)) {
    // onFinish_ is not called on this path, so the landing does not reach the achievement
    // counters.
    measure(ball.x);
    markLanding();
  } else if (callOut() && ball.x <= design::x(infieldEnd)) {
    flight_.objectTag = true;
  }
}

// The end of the infield itself does not count: a ball at exactly 245 design units is out.
bool FlightJudge::landsInPlay(Point ball) const {
  return rules_.scoresDistance && ball.x > design::x(infieldEnd);
}

void FlightJudge::scoreHomeRun(const HomeRun& kind, Point ball) {
  if (crew_.strip.laid() || flight_.cameraStopFlag) return;
  // Set at once, so a ball that meets both sensors scores only for the first.
  flight_.cameraStopFlag = true;
  homeRunEffect_ = layer_.add<ParticleSystem>(
      rules_.homeRunEffect.with({.at = ball + design::point(kind.effectOffset)}),
      goldGetCompleteFlag ? kind.goldEffect : kind.effect);
  // A home run has a fixed distance wherever the sensor was hit. An earlier best of 4000 would
  // stay, since measure() keeps the larger value.
  measure(homeRunDistance);
  onFinish_(kind.finish);
  if (soundOnOffFlag) {
    (gameApp().*kind.cue)();
    layer_.after(cheerDelay, sori_wa);
  }
  announce(kind.code);
  crew_.closer.closeAfter();
}

void FlightJudge::measure(float distance) {
  record_.distanceBatt = distance;
  record_.maxDistance = std::max(record_.maxDistance, distance);
}

void FlightJudge::markLanding() {
  const float distance = record_.distanceBatt;
  marker_->flagAction(distance);
  announce(HitResultCode::landed);
  marker_->grassAction(distance, [this] { crew_.closer.closeAfter(); });
}
