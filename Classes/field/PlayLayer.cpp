/*
 * Joins the parts of a play layer and drives them frame by frame. `update` steps the world by a
 * fixed time and hands over to the mode's `afterStep`, which calls `trackSwing`, `hitBall` and
 * `followBall` as it sees fit. Swings, controls and closer all hold a reference to the one
 * `flight_`, which carries the state of the pitch between them. `resetField` clears up after a
 * flight, while `resetGame` sets the starting values of a game.
 */
#include "field/PlayLayer.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "field/GuideLines.h"
#include "field/TouchTrailLayer.h"
#include "hud/CounterCopies.h"
#include "hud/GameNotices.h"
#include "shell/Progress.h"
#include "shell/Session.h"

using namespace engine;

namespace {

// Whatever a frame really takes, so that a slow device slows the game and does not change it.
constexpr float stepTime = 0.01666f;

constexpr int goldBatLevels = 3;

}  // namespace

// Members are built in the order of the header, whatever the order here. `bat_` has to stay ahead
// of `swings_`, which is given the result of `bat_.build()`, and `flight_` and `world_` ahead of
// the parts that refer to them.
PlayLayer::PlayLayer(const Settings& settings, float& prevSwingSpeed)
    : world_(*this),
      ground_(*this, settings.ground),
      ball_(*this, world_, settings.ball),
      bat_(*this, world_, settings.bat),
      swings_(flight_, bat_.build(), prevSwingSpeed),
      strip_(world_, settings.strip),
      controls_(*this, flight_, *this, settings.controls),
      closer_(*this, flight_,
              {.pitchVisible = [this] { pitchVisible(); }, .tidyUp = [this] { tidyUp(); }}),
      hitEffects_(*this, settings.hit),
      camera_(*this, settings.cameraHeight),
      trailSlot_(settings.trail),
      trailScale_(settings.trailAlwaysDoubled ? 2 : 1) {
  addSwingLimitLine(*this, settings.swingLimitLine);
  if (settings.speedControlZ) speedControl_.emplace(*this, *settings.speedControlZ);
  if (goldGetCompleteFlag) controls_.turnGold();
  renewTrail();

  observe(notice::goPause, [this] { goPause(); });
  observe(notice::goldOk, [this] { closer_.goldOk(); });
  observe(notice::goldOkComplete, [this] { goldOkComplete(); });
  setTouchEnabled(true);
  startUpdates();
}

void PlayLayer::touchBegan(const Touch& touch) {
  if (touchesLocked()) return;
  // The touch is not used up by the first taker: a press on the pitch button reaches the swing
  // tracker and the closer too.
  swings_.fingerAt(touch.at);
  touchControls(touch.at);
  closer_.tap();
}

void PlayLayer::touchMoved(const Touch& touch) {
  if (!touchesLocked()) swings_.fingerAt(touch.at);
}

void PlayLayer::touchEnded(const Touch& touch) {
  if (!touchesLocked()) swings_.fingerLifted(touch.at, ball_.inPlay());
}

void PlayLayer::update(float) {
  world_.step(stepTime);
  afterStep();
}

void PlayLayer::pitchVisible() {
  controls_.showButton();
  // Lowering the flag is what makes `PitchControls::touch` accept a press again. Showing the
  // button would not be enough.
  flight_.ballStartFlag = false;
}

void PlayLayer::goldOkComplete() {
  goldGetCompleteFlag = true;
  closer_.goldOkComplete();
  currentPowerLevel += goldBatLevels;
  currentEyeLevel += goldBatLevels;
  currentContactLevel += goldBatLevels;
  bat_.growToLevels();
  controls_.turnGold();
  renewTrail();
  // Posted last, when the flag and all three levels already have their new values.
  notifications().post(notice::saveGameData);
}

void PlayLayer::resetGame() {
  seedRandomFromClock();
  takeCounterCopies();
  bat_.fitToLevels();
  // A countdown left running would throw a ball into the new game, after the flag below has been
  // lowered.
  controls_.cancelPitch();
  // Assigned in place, so the references that the components hold stay good.
  flight_ = {};
}

void PlayLayer::resetField() {
  director().setTimeScale(1);
  ball_.clear();
  bat_.removeBatt();
  strip_.clear();
  // Comes after the ball, bat and strip have cleared themselves. The sweep destroys bodies through
  // its own copy of each pointer, so a component that still held one, such as
  // `PitchedBall::body_`, would be left pointing at a dead body.
  world_.sweep();
  hitEffects_.clear();
  ground_.clear();
  swings_.reset();
  controls_.resetLamp();
  flight_.clearFlight();
  camera_.returnHome();
  notifications().post(notice::clearBack);
}

bool PlayLayer::trackSwing(SwingTracker::Conditions conditions) {
  // Needs a ball in play, because the position is read from its face.
  const auto [swing, missed] = swings_.track(ball_.position(), conditions);
  if (swing) bat_.creatBatt(*swing, ball_);
  return missed;
}

bool PlayLayer::hitBall() {
  // The ball can touch the bat for several steps, and only the first of them in a flight counts as
  // the hit.
  if (flight_.ballHitTag) return false;
  flight_.ballHitTag = true;
  controls_.ballWasHit();
  hitEffects_.play(ball_, bat_, swings_.swingZone());
  if (speedControl_) speedControl_->apply();
  ball_.dropDecoys();
  return true;
}

void PlayLayer::followBall() {
  const Point ball = ball_.position();
  if (!flight_.cameraStopFlag) camera_.follow(ball);
  // The ground is still laid while `cameraStopFlag` holds the camera where it is.
  ground_.follow(ball.x, camera_.zoomFor(ball));
}

void PlayLayer::goPause() {
  setTouchEnabled(false);
  director().pause();
}

// A trail layer takes its colour when it is made.
void PlayLayer::renewTrail() {
  trail_.remove();
  trail_ = add<TouchTrailLayer>(trailSlot_.with({.scale = trailScale_}));
}
