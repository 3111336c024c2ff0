/*
 * Lays out a ball field as an AddedMode describes it and drives what happens there after each
 * step. The free functions translate the mode into settings for the base class; whether it aims at
 * zones decides the bat, the end line and whether distance scores. The view then passes pitches,
 * contacts, cuts, finishes and resets on to the mode's features, in the order in which the mode
 * lists their makers. Results go into the shared state, where the HUD layer reads them.
 */
#include "added/newGameView.h"

#include <functional>

#include "added/AddedMode.h"
#include "added/AddedState.h"
#include "field/GuideLines.h"
#include "hud/GameNotices.h"

using namespace engine;

namespace {

// It lives outside the class, so it outlasts a single view and is there for the next one.
float previousSwingSpeed = 0;

constexpr float buntEndLine = 1500;
constexpr float courseEndClosingDelay = 0.3f;

bool aimsAtZones(const AddedMode& mode) { return mode.aim == AddedMode::Aim::zones; }

float endLine(const AddedMode& mode) { return aimsAtZones(mode) ? buntEndLine : addedCourseEnd; }

// It never levels off, so any flick of the finger overshoots the zones.
float buntCurve(float fingerSpeed) { return fingerSpeed + 1.5f; }

PlayLayer::Settings batting(const AddedMode& mode) {
  PlayLayer::Settings settings{.hit = {.sparks = Slot{107, 107}, .flash = {3, 86}},
                               .ground = {.batch = {8, 14}},
                               .trailAlwaysDoubled = true};
  if (aimsAtZones(mode)) {
    // The curve adds a flat 1.5 to the finger's speed, so 2 becomes 3.5, and the power level plays
    // no part.
    settings.bat = {.powerCurve = buntCurve, .usesPowerLevel = false};
    settings.hit.sparks.reset();
    settings.speedControlZ.reset();
  }
  return settings;
}

// bind_front stores its own copy of the plan in each of these functions, so they stay valid after
// the caller's plan has gone.
TargetRules targetRules(const TargetPlan& plan, std::function<void(Point)> cutBat) {
  return {.starScore = starScoreNew,
          .milestoneNotice = notice::achieveMent,
          .sheet = "OBJ_pyo-hd.png",
          .layOut = std::bind_front(&TargetPlan::layOut, plan),
          .gate = std::bind_front(&TargetPlan::gate, plan),
          .reaches = std::bind_front(&TargetPlan::reaches, plan),
          .points = std::bind_front(&TargetPlan::points, plan),
          .labelPrefix = "+",
          .balloonLabelEndsSparkle = false,
          .cutBat = std::move(cutBat)};
}

FieldLayer::Settings field(const AddedMode& mode, std::function<void(Point)> cutBat) {
  const PlayLayer::Settings play = batting(mode);
  return {
      .play = play,
      .record = {distanceBattNew, maxDistanceNew, goldBallFlagNew, &outBugFlag},
      .judge = {.courseEnd = {{endLine(mode), courseEndClosingDelay}},
                .scoresDistance = !aimsAtZones(mode)},
      .hasEye = mode.hasEye,
      .bursts = {.z = 143, .confettiFloor = -200, .debrisRemoved = 8, .wholeUnits = true},
      .course = mode.course,
      .scrollerStopFlag = scrollerStopFlagNew,
      .crashes = {.carScore = carScoreNew, .milestoneNotice = notice::achieveMent},
      .targets = targetRules(mode.targets, std::move(cutBat)),
  };
}

// A bunt that flies as high as the piece is bound to be out, and an out alone would show no panel.
GoldPieceSettings goldPiece(const AddedMode& mode, FlightCloser& closer) {
  GoldPieceSettings settings{.spots = {mode.goldPiece}};
  // The closer is held by reference, so it must live as long as the pickup can happen.
  if (aimsAtZones(mode)) settings.afterPickup = [&closer] { closer.goBattingZone(); };
  return settings;
}

}  // namespace

// The base class is built first, which is why flight_ and closer_ can be used for goldPiece_. The
// cutBat callback already holds `this` at that time, but it walks features_, so it must not be
// called before the members exist.
newGameView::newGameView(const AddedMode& mode)
    : FieldLayer(field(mode, [this](Point at) { cutBat(at); }), previousSwingSpeed),
      pitchWindow_(mode.pitches),
      goldPiece_(*this, flight_, goldPiece(mode, closer_)) {
  addCourseEndLine(*this, endLine(mode));
  const Ballpark park{*this, world_, ground_, flight_, strip_, closer_};
  for (const ModeFeature::Maker make : mode.features) features_.push_back(make(park));

  observe(notice::viewGameover, [this] { viewGameover(); });
  observe(notice::gameViewInit, [this] { gameViewInit(); });
}

void newGameView::setOutField() {
  goldPiece_.place();
  for (const auto& feature : features_) feature->start();
}

void newGameView::afterStep() {
  // The reset comes before the ball is looked at, so the rest of the step sees the field as the
  // reset left it.
  if (flight_.objectTag) resetField();
  if (!ball_.inPlay()) return;
  ball_.placePictures();
  if (flight_.ballHitTag) watchFlight();
  judge_.watch(ball_.position());
  watchSwing();
  // The tag is read again here. If the judge or the swing changes it in between, the flight is
  // followed in this same step, while pickups wait for the next.
  if (flight_.ballHitTag) followFlight();
  walkContacts();
}

// Only a batted ball collects anything: BUNT's balloons hang in the way of the pitch.
void newGameView::watchFlight() {
  const Point ball = ball_.position();
  goldPiece_.collect(ball);
  targets_.collect(ball);
  for (const auto& feature : features_) feature->watch(ball);
}

void newGameView::pitchRequested() {
  for (const auto& feature : features_) feature->pitchRequested();
}

// The features see a contact before the base class acts on it.
void newGameView::touch(BodyId body) {
  for (const auto& feature : features_) feature->touch(body);
  FieldLayer::touch(body);
}

void newGameView::cutBat(Point at) {
  for (const auto& feature : features_) feature->cutBat(at);
}

void newGameView::countFinish(Finish finish) {
  for (const auto& feature : features_) feature->countFinish(finish);
}

void newGameView::pitchVisible() {
  FieldLayer::pitchVisible();
  judge_.forgetOut();
}

// No field reset follows the last out, so its ball may still be under way.
void newGameView::viewGameover() {
  FieldLayer::viewGameover();
  judge_.endGame();
}

void newGameView::resetGame() {
  FieldLayer::resetGame();
  // The window is kept as a member so that the sequence can be started again at a later reset,
  // when the mode's description is no longer at hand.
  pitches_.start(pitchWindow_);
}

// The features are reset last, on a field that the base class has already put back.
void newGameView::resetField() {
  FieldLayer::resetField();
  for (const auto& feature : features_) feature->reset();
}
