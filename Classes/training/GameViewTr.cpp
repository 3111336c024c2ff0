/*
 * Runs the training field, which opens on the selection screen and starts the tutorial or a
 * practice from there. Each frame is cut into sub-steps, and after each one afterStep clears the
 * field if asked, lets the judge and the swing tracker look at the ball, and then handles the
 * ball's contacts. The parts work together through the shared flight_: setting objectTag asks for
 * resetField, which runs after the next world step. Notices bring in the HUD's commands and carry
 * out the pitch and hit counts. playStarted_ guards the touch handlers, because controls_ is empty
 * until a practice starts.
 */
#include "training/GameViewTr.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "field/GuideLines.h"
#include "field/TouchTrailLayer.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "training/SubSteps.h"
#include "training/TrainingNotices.h"
#include "training/TrainingState.h"

using namespace engine;

namespace {

float previousSwingSpeed = 0;

// Practice pitches bend further than a game's: one more push, and the column is then spent.
constexpr CurveRules practiceCurves{.pushesPerColumn = 7, .spendColumns = true};

constexpr PitchedBall::Settings practiceBall{.face = {0, 9},
                                             .overlay = {7, 9},
                                             .ninjaOverlay = std::nullopt,
                                             .decoysFitWindow = false,
                                             .curves = practiceCurves};
constexpr Bat::Settings practiceBat{.marker = {9, 10}};
constexpr LandingStrip::Settings practiceStrip{.marker = {8, 8}, .height = 40};
constexpr PitchControls::Settings practiceControls{.button = {16, 16}, .lamp = Slot{17, 17}};

constexpr Slot cageSlot{2, 2};
constexpr Slot swingLimitSlot{13, 15};
constexpr Slot trailSlot{24, 24};

constexpr float cageRoofLength = 120;

// Floor, roof and back wall, turned from design units into metres. The roof covers 120 of the
// floor's 245 units and the front is open, so a batted ball can get out.
b2Body& addCage(PlayWorld& world) {
  const float top = design::screenHeight / unitsPerMetre;
  b2Body& cage = world.addBody({.id = {BodyRole::backstop}, .marker = cageSlot, .permanent = true});
  addEdge(cage, {0, 0}, {cageLength / unitsPerMetre, 0});
  addEdge(cage, {0, top}, {cageRoofLength / unitsPerMetre, top});
  addEdge(cage, {0, top}, {0, 0});
  return cage;
}

// These pitches are on their way up when they are met, so an upward swing at them is flattened.
float risingSlopeFactor(PitchFamily family) {
  switch (family) {
    case PitchFamily::rising: return 0.25f;
    case PitchFamily::sBall: return 0.2f;
    default: return 1;
  }
}

}  // namespace

// Members are built in the order of the header, so the ball, bat and strip exist before the
// tracker and the judge that take them. The tutorial's callback names flight_, which is built
// after it, and so must not be called during construction.
GameViewTr::GameViewTr()
    : selection_(*this,
                 {.tutorial = [this] { beginerStart(); }, .play = [this] { startPractice(); }}),
      tutorial_(*this, selection_, [this] { flight_.objectTag = true; }),
      world_(*this),
      ball_(*this, world_, practiceBall),
      bat_(*this, world_, practiceBat),
      swings_(flight_, bat_.build(), previousSwingSpeed),
      strip_(world_, practiceStrip),
      judge_(flight_, ball_, strip_) {
  add<TouchTrailLayer>(trailSlot.with());
  observe(notice::goPause, [this] { goPause(); });
  observe(notice::pitchVisible, [this] { pitchVisible(); });
  observe(notice::goMenuButton, [this] { goMenuButton(); });
  observe(notice::gameViewInit, [this] { gameViewInit(); });
  setTouchEnabled(true);
  startUpdates();
}

void GameViewTr::touchBegan(const Touch& touch) {
  if (!playStarted_) return;
  swings_.fingerAt(touch.at);
  controls_->touch(touch.at);
}

void GameViewTr::touchMoved(const Touch& touch) {
  if (playStarted_) swings_.fingerAt(touch.at);
}

void GameViewTr::touchEnded(const Touch& touch) {
  if (playStarted_) swings_.fingerLifted(touch.at, ball_.inPlay());
}

void GameViewTr::enteredStage() {
  resetGame();
  if (std::exchange(firstRunFlag, false)) tutorial_.firstRun();
}

void GameViewTr::stepTime(float seconds) {
  for (const float step : subSteps(seconds)) {
    world_.step(step);
    afterStep();
  }
}

void GameViewTr::afterStep() {
  // A reset waits until here, so that nothing is cleared away while the contacts below are still
  // being walked.
  if (flight_.objectTag) resetField();
  if (!ball_.inPlay()) return;

  ball_.placePictures();
  if (judge_.watch()) countHit();
  watchSwing();
  for (const BodyId body : world_.ballContacts()) {
    if (touch(body)) break;
  }
}

void GameViewTr::watchSwing() {
  const float slopeFactor = risingSlopeFactor(pitchFamily(ball_.pitch().type));
  const auto [swing, missed] = swings_.track(ball_.position(), {.risingSlopeFactor = slopeFactor});
  if (missed) judge_.callOut();
  if (swing) {
    bat_.usePowerLevel(!tutorial_.tutorialShowing());
    bat_.creatBatt(*swing, ball_);
  }
}

// Returns whether the contact is the last to be looked at in this step.
bool GameViewTr::touch(BodyId body) {
  switch (body.role) {
    case BodyRole::curveColumn: return ball_.crossColumn(body.index);
    case BodyRole::landingStrip: return judge_.touchGround();
    case BodyRole::bat: return hitBall();
    case BodyRole::backstop: judge_.touchCage(); return true;
    default: return false;
  }
}

bool GameViewTr::hitBall() {
  // Only the first bat contact of a flight counts; a later one returns false, and the step goes on
  // to its next contact.
  if (std::exchange(flight_.ballHitTag, true)) return false;
  if (soundOnOffFlag) gameApp().a1();
  ball_.dropDecoys();
  return true;
}

void GameViewTr::countHit() {
  // watch() reports a hit only while playMode is set, and startPractice makes the controls along
  // with it, so freePitchButton finds controls_ filled.
  freePitchButton();
  notifications().post(notice::ballCountHitIncre);
}

void GameViewTr::resetField() {
  ball_.clear();
  bat_.removeBatt();
  strip_.clear();
  swings_.reset();
  judge_.reset();
  flight_.clearFlight();
  // A reset can come before the first practice, for instance after the tutorial, when there are no
  // controls yet.
  if (controls_) controls_->resetLamp();
  notifications().post(notice::clearBack);
}

void GameViewTr::startPractice() {
  if (playStarted_ || tutorial_.isOpen()) return;
  playStarted_ = playMode = true;
  // A ball left over from the last practice must not count in this one.
  if (ball_.inPlay()) flight_.objectTag = true;

  selection_.leaveForPractice();
  showControls();
  if (!cageBody_) cageBody_ = &addCage(world_);
  addSwingLimitLine(*this, swingLimitSlot);
  // Read once, for the whole practice. An empty list is allowed: drawPracticePitch then draws a
  // plain pitch.
  familyList_ = selection_.familyList();
  notifications().post(notice::topBack);
}

void GameViewTr::showControls() {
  if (controls_) return controls_->bringBack();
  // Pitcher is a private base, so the conversion has to be made here; optional's emplace could not
  // make it.
  controls_.emplace(*this, flight_, static_cast<Pitcher&>(*this), practiceControls);
}

// A pitch that was called for is called off, but a ball in the air flies on.
void GameViewTr::endPractice() {
  playStarted_ = false;
  if (controls_) controls_->putAway();
  while (Node* dot = child(*swingLimitSlot.tag)) dot->remove();
  flight_.ballStartFlag = false;
}

void GameViewTr::ballPitch() {
  ball_.launch({.type = drawPracticePitch(familyList_)});
  // PracticeJudge reads this flag when the ball lands unbatted or meets the cage: once it is
  // cleared, neither gives an out.
  flight_.ballStartFlag = true;
  notifications().post(notice::ballCountIncre);
}

void GameViewTr::freePitchButton() {
  controls_->showButton();
  flight_.ballStartFlag = false;
}

void GameViewTr::beginerStart() {
  if (!playStarted_) tutorial_.beginerStart();
}

void GameViewTr::goPause() {
  setTouchEnabled(false);
  director().pause();
}

void GameViewTr::pitchVisible() {
  if (!playStarted_ || controls_->pitchIsLive()) return;
  freePitchButton();
  flight_.objectTag = true;
}

void GameViewTr::goMenuButton() {
  endPractice();
  selection_.returnFromPractice();
}

void GameViewTr::gameViewInit() {
  // This clears playStarted_ before the controls go, since touchBegan relies on that flag when it
  // uses controls_.
  endPractice();
  if (controls_) controls_->button().remove();
  controls_.reset();
  tutorial_.callOff();
  selection_.reset();
  resetGame();
  flight_.objectTag = true;
}

void GameViewTr::resetGame() {
  seedRandomFromClock();
  bat_.fitToLevels();
  playMode = false;
}
