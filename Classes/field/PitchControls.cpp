/*
 * Runs the time between a press of the pitch button and the throw. A press raises the shared
 * `ballStartFlag` and starts a chain of delayed calls, `touch` to `redRamp` to `throwBall`, which
 * tells the pitcher of each stage. Both delays live in the one `countdown_`, so cancelling that
 * stops the chain wherever it stands. The flag is not lowered here: `PlayLayer` does so through
 * the same `FlightState`.
 */
#include "field/PitchControls.h"

#include <cmath>

#include "hud/GameNotices.h"
#include "shell/Design.h"
#include "shell/GameApp.h"

using namespace engine;

namespace {

constexpr Point buttonPlace{57, 55};
constexpr float buttonReach = 60;
constexpr Point lampPlace{455, 260};
constexpr std::string_view greenLamp = "lightg-hd.png";
constexpr std::string_view redLamp = "lightr-hd.png";

constexpr float lampDelay = 0.5f;
constexpr float throwDelay = 0.5f;
constexpr float drumRoll = 2;

Sprite& addControl(Node& layer, Slot slot, Point place, std::string_view picture) {
  return layer.add<Sprite>(slot.with({.at = design::point(place), .scale = design::hd()}), picture);
}

}  // namespace

PitchControls::PitchControls(Node& layer, FlightState& flight, Pitcher& pitcher,
                             const Settings& settings)
    : layer_(layer),
      flight_(flight),
      pitcher_(pitcher),
      settings_(settings),
      pitchButtonSprite_(addControl(layer, settings.button, buttonPlace, "pitch-hd.png")),
      out_(notifications().subscribe(notice::out, [this] { pitchIsOut_ = true; })) {
  addLamp();
}

void PitchControls::touch(Point at) {
  const Point offset = at - pitchButtonSprite_.position();
  const bool onButton =
      std::abs(offset.x) <= design::x(buttonReach) && std::abs(offset.y) <= design::y(buttonReach);
  // The flag is what stops a second press, since the test above looks at the button's place and
  // not at whether it is visible.
  if (!onButton || flight_.ballStartFlag) return;

  flight_.ballStartFlag = true;
  pitchIsOut_ = false;
  pitcher_.pitchRequested();
  countdown_ = layer_.after(lampDelay, [this] { redRamp(); });
  hideButton();
  gameApp().pitch();
}

bool PitchControls::cancelPitch() {
  // Has to be read before the cancel, which leaves nothing pending to report.
  const bool wasPending = countdown_.pending();
  countdown_.cancel();
  return wasPending;
}

void PitchControls::putAway() {
  cancelPitch();
  hideButton();
  pitchLamp_.remove();
}

void PitchControls::bringBack() {
  showButton();
  addLamp();
}

void PitchControls::turnGold() { pitchButtonSprite_.setTexture("goldbutton01-hd.png"); }

void PitchControls::ballWasHit() {
  if (pitchLamp_ && settings_.hitHidesLamp) pitchLamp_->setVisible(false);
}

void PitchControls::resetLamp() {
  if (!pitchLamp_) return;
  pitchLamp_->setTexture(greenLamp);
  pitchLamp_->setVisible(true);
}

void PitchControls::addLamp() {
  if (settings_.lamp) pitchLamp_ = addControl(layer_, *settings_.lamp, lampPlace, greenLamp);
}

void PitchControls::redRamp() {
  if (pitchLamp_) pitchLamp_->setTexture(redLamp);
  gameApp().redramp();
  pitcher_.windUp();
  const bool isLast = pitcher_.isLastPitch();
  if (isLast) gameApp().drum();
  // An ordinary throw comes 0.5 + 0.5 = 1 second after the press, the last one 0.5 + 2 = 2.5
  // seconds after it.
  countdown_ = layer_.after(isLast ? drumRoll : throwDelay, [this] { throwBall(); });
}

void PitchControls::throwBall() {
  hideButton();
  pitcher_.ballPitch();
}
