/*
 * Keeps the life left in a game as the horizontal scale of a green bar, with a red twin that is
 * always stretched along with it. Whether it is low or empty is read from the position of the
 * green tip. A cut shortens both at once, and sparks then run down the lost stretch frame by
 * frame.
 */
#include "classic/LifeBar.h"

#include "engine/scene/ParticleSystem.h"
#include "shell/Design.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

// Marks on the tip's position, in design units.
constexpr float warningMark = 230;
constexpr float chanceMark = 140;
// Below zero, so a bar whose tip stands at 0 is not empty yet.
constexpr float emptyMark = -8;

constexpr float lengthPerHundredPoints = 8;

/// Once the bar has moved, its tip lies this far over it, so that no seam shows.
constexpr float movedTipOverlap = 1;

constexpr float blinkDelay = 0.03f;
constexpr float blinkSeconds = 2;
constexpr int blinks = 10;

constexpr Slot sparkSlot{5, 46};

constexpr float shavedPerFrame = 5;

Action removeParticle() { return act::removeAfter(0.3f); }

}  // namespace

// At full scale the slice and the tip together span the screen. `bar_` is measured for this, so it
// has to be declared before `barMaxScaleX_`.
LifeBar::LifeBar()
    : bar_(*this, BarPictures::green),
      warning_(*this, BarPictures::red, {}),
      barMaxScaleX_((design::width() - bar_.tip().boxInParent().width) / BarPictures::sliceWidth) {
  BarPictures::addTrough(*this);
  reset();
}

void LifeBar::reset() {
  stopShaving();
  stopWarning();
  setBarScale(barMaxScaleX_, 0);
}

void LifeBar::cut(float cost) {
  // Taken before the bar shrinks, since the sparks start from the old end.
  shavePosition_ = bar_.slice().scale().x;
  shaving_.start(*this, 0, [this] { lifebarGaruAni(); });
  setBarScale(shavePosition_ - BarPictures::scaleFor(cost), movedTipOverlap);

  // The flag keeps further cuts below the mark from starting the blink again.
  if (tipX() < design::x(warningMark) && !blinkStarted_) {
    blinkStarted_ = true;
    comingBlink_ = after(blinkDelay, [this] { bunzuckStart(); });
  }
}

void LifeBar::refill(int points) {
  // A flight of 250 points adds 20 design units.
  const float gain =
      BarPictures::scaleFor(static_cast<float>(points) / 100 * lengthPerHundredPoints);
  setBarScale(std::min(bar_.slice().scale().x + gain, barMaxScaleX_), movedTipOverlap);
  if (tipX() > design::x(warningMark)) stopWarning();
}

bool LifeBar::isLow() const { return !isEmpty() && tipX() <= design::x(chanceMark); }

bool LifeBar::isEmpty() const { return tipX() < design::x(emptyMark); }

void LifeBar::freezeWarning() {
  for (Node* picture : warning_.both()) picture->stopActions();
}

void LifeBar::setBarScale(float barScale, float tipOverlap) {
  bar_.stretch(barScale, tipOverlap);
  warning_.stretch(barScale, tipOverlap);
}

void LifeBar::lifebarGaruAni() {
  // After a cut from scale 100 to 80, sparks fly at 100, 95, 90 and 85, and the next frame stops
  // them.
  if (shavePosition_ <= bar_.slice().scale().x) return stopShaving();

  const Point edge{shavePosition_ * BarPictures::sliceWidth, bar_.slice().position().y};
  add<ParticleSystem>(sparkSlot.with({.at = edge}), "lifebarGaru2-hd.plist").run(removeParticle());
  shavePosition_ -= shavedPerFrame;
}

void LifeBar::bunzuckStart() {
  for (Node* picture : warning_.both()) {
    picture->setVisible(true);
    picture->run(act::forever(act::blink(blinkSeconds, blinks)));
  }
}

void LifeBar::stopWarning() {
  blinkStarted_ = false;
  // A blink that is still waiting to start must go too, or it would begin after the refill.
  comingBlink_.cancel();
  freezeWarning();
  for (Node* picture : warning_.both()) picture->setVisible(false);
}
