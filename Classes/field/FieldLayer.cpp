/*
 * Joins the parts of a field mode and passes the events of a pitch between them. A pitch code
 * comes from the eye's promise or the mode's script, and creatBall() resolves and launches it.
 * After that, contacts are handed out by the role of the body, while followFlight() feeds the
 * ball's position to the course. resetGame() clears what lasts for a game and resetField() what
 * lasts for a flight; setting objectTag asks for the second.
 */
#include "field/FieldLayer.h"

#include "engine/scene/Director.h"
#include "hud/GameNotices.h"
#include "shell/Design.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr Slot homeGround{8, 8};
constexpr Slot wallMarker{2};
constexpr Slot backstopMarker{2, 2};

}  // namespace

// The judge is given parts of the base class, which exist by then. The crash scorer keeps
// references to the course and the bursts, so those two have to stay declared ahead of it.
FieldLayer::FieldLayer(const Settings& settings, float& prevSwingSpeed)
    : PlayLayer(settings.play, prevSwingSpeed),
      judge_(*this, {flight_, strip_, controls_, closer_}, settings.record, settings.judge,
             [this](Finish finish) { countFinish(finish); }),
      bursts_(*this, settings.bursts),
      course_(*this, world_, settings.course, settings.scrollerStopFlag),
      crashes_(*this, course_, flight_, bursts_, settings.crashes),
      targets_(*this, bursts_, settings.targets),
      goldBallFlag_(settings.record.goldBallFlag) {
  addWall(settings.hasBackstop);
  addHomeTiles(*this, homeGround, settings.play.ground.picture, 0);
  if (settings.hasEye) eye_.emplace(controls_.button());

  observe(notice::endDisplay, [this] { flight_.zeroComeBackFlag = true; });
  // The notice is ignored while a pitch is live, since pitchVisible() would ask for a field reset
  // in the middle of it.
  observe(notice::pitchVisible, [this] {
    if (!controls_.pitchIsLive()) pitchVisible();
  });
}

void FieldLayer::pitchVisible() {
  PlayLayer::pitchVisible();
  flight_.objectTag = true;
}

void FieldLayer::creatBall(int code) {
  const Pitch pitch = history_.resolve(code, goldGetCompleteFlag);
  goldBallFlag_ = pitch.goldBallFlag;
  ball_.launch(pitch);
}

void FieldLayer::touch(BodyId body) {
  const Point ball = ball_.position();
  switch (body.role) {
    case BodyRole::bat: hitBall(); break;
    case BodyRole::curveColumn: ball_.crossColumn(body.index); break;
    case BodyRole::landingStrip: judge_.touchGround(ball); break;
    case BodyRole::backstop: judge_.touchBackstop(); break;
    case BodyRole::homeRunSensor: judge_.touchHomeRunSensor(ball); break;
    case BodyRole::niceHomeRunSensor: judge_.touchNiceHomeRunSensor(ball); break;
    default: crashes_.touch(body, ball);
  }
}

void FieldLayer::goldOkComplete() {
  PlayLayer::goldOkComplete();
  if (eye_) eye_->refill();
}

void FieldLayer::startGame() {
  resetGame();
  judge_.forgetOut();
  setOutField();
  course_.creatObject();
  crashes_.reset();
  targets_.creatStar();
}

// An out that the HUD is still showing plays on, and frees the pitch button when it is over.
void FieldLayer::restartGame() {
  // The pending pitch and the out are looked at before the reset, and ballStartFlag is written
  // after it, so the reset cannot disturb the answer.
  const bool pitchWasComing = controls_.cancelPitch();
  const bool outIsShowing = flight_.ballStartFlag && judge_.outGiven() && !pitchWasComing;
  resetGame();
  flight_.ballStartFlag = outIsShowing;
  flight_.objectTag = true;
  controls_.showButton();
}

void FieldLayer::resetGame() {
  PlayLayer::resetGame();
  history_.clear();
  judge_.clearRecord();
  goldBallFlag_ = 0;
  if (eye_) eye_->refill();
}

void FieldLayer::resetField() {
  PlayLayer::resetField();
  goldBallFlag_ = 0;
  // The promised code is dropped, but the number of uses stays: it counts for the whole game, and
  // only refill() restores it.
  if (eye_) eye_->dismiss();
  judge_.reset();
  course_.reset();
  crashes_.reset();
  targets_.creatStar();
}

void FieldLayer::watchSwing() {
  // Once an out has been given, a swing can no longer count as a miss.
  const bool missed = trackSwing({.canMiss = !judge_.outGiven()});
  if (missed) judge_.callOut();
}

void FieldLayer::followFlight() {
  followBall();
  course_.approach(ball_.position());
  // A ball that lodges on a roof or a ledge would never come down. It has landed where it lies.
  if (ball_.atRest()) judge_.touchGround(ball_.position());
}

void FieldLayer::walkContacts() {
  for (const BodyId body : world_.ballContacts()) touch(body);
}

void FieldLayer::viewGameover() {
  director().setTimeScale(1);
  controls_.hideButton();
}

void FieldLayer::ballPitch() {
  // Showing the preview has already used up a slot of the script. Asking for another code here
  // would skip that pitch and break the eye's promise, so the script is read only when there was
  // no preview.
  const auto previewType = eye_ ? eye_->dismiss() : std::nullopt;
  creatBall(previewType ? *previewType : nextPitchCode());
}

// The two touch areas overlap at a corner, where the pitch button wins.
void FieldLayer::touchControls(Point at) {
  // The base class goes first, so that a press of the button is already visible in ballStartFlag
  // when the eye is considered.
  PlayLayer::touchControls(at);
  if (eye_ && !flight_.ballStartFlag && eye_->accepts(at)) eye_->show(nextBall());
}

void FieldLayer::addWall(bool isBackstop) {
  b2Body& wall = world_.addBody({.id = {isBackstop ? BodyRole::backstop : BodyRole::obstacle},
                                 .marker = isBackstop ? backstopMarker : wallMarker,
                                 .permanent = isBackstop});
  addEdge(wall, {0, design::height() / unitsPerMetre}, {0, 0});
}
