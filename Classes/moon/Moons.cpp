/*
 * Ties the moons' pictures to the physics world, the flight's chain and the score. During a flight
 * approach() gives bodies to the moons near the ball, and touch() then asks the chain what a
 * contact is worth and passes the answer to the score, the moon's face, the ball and the effects.
 * A moon's index in layout_.places is also its number in moons_, in the chain and in its body's
 * id, so the order must stay the same throughout.
 */
#include "moon/Moons.h"

#include <utility>

#include "engine/scene/ParticleSystem.h"
#include "field/BonusLabel.h"
#include "field/PitchedBall.h"
#include "field/Reach.h"
#include "moon/Minimap.h"
#include "moon/MoonNotices.h"
#include "moon/MoonState.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

constexpr Slot moonSlot{5, 26};
constexpr Slot inMarkerSlot{5};
constexpr Slot burstSlot{33, 33};
constexpr Slot labelSlot{34, 34};

constexpr float inMarkerSize = 16;
constexpr float inMarkerSwell = 1.5f;
constexpr float inMarkerSwellSeconds = 1;

constexpr float burstSeconds = 0.8f;
constexpr float labelSize = 6;

/// A switched moon ignores the ball for this long, so that one bounce is one switch.
constexpr float rearmSeconds = 0.1f;
/// How far beyond its own rim a grown ball collects, in design units.
constexpr float pickupMargin = 37;

Action moonParticleEnd() { return act::removeAfter(burstSeconds); }

}  // namespace

// The rules are read from layout_, since the argument has been moved from by then; layout_ must
// therefore stay declared before chain_.
Moons::Moons(Node& layer, PlayWorld& world, PitchedBall& ball, Minimap& minimap, MoonLayout layout)
    : layer_(layer),
      world_(world),
      ball_(ball),
      minimap_(minimap),
      layout_(std::move(layout)),
      chain_(layout_.rules),
      litFace_(pictures().texture("moon.png")),
      darkFace_(pictures().texture("moondark.png")) {}

void Moons::creatMoon() {
  // The list is emptied before reset() runs, because reset() sets the texture of every sprite
  // still in it.
  for (const Moon& moon : std::exchange(moons_, {})) moon.sprite->remove();
  inMarker_.remove();
  // Comes before the new sprites, whose first faces are read from the fresh chain.
  reset();
  for (int moon = 0; const MoonPlace& place : layout_.places) {
    moons_.push_back({&layer_.add<Sprite>(
        moonSlot.with({.at = place.at, .scale = layout_.size * design::hd()}), faceOf(moon++))});
    minimap_.markMoon(place.at);
  }
  if (layout_.inMarker) addInMarker(*layout_.inMarker);
}

void Moons::approach() {
  for (int moon = 0; moon < std::ssize(moons_); ++moon) {
    const auto [sprite, bodyMade] = moons_[moon];
    // Half the moon's drawn width plus the ball's radius, so a ball that has grown gets the body
    // made from farther off.
    const Reach rimToRim{.box = sprite->size().width * sprite->scale().x / 2 +
                                ball_.radius() * unitsPerMetre};
    // Without the flag, a moon would get another body at each step that the ball stays near.
    if (!bodyMade && rimToRim.covers(ball_.position(), sprite->position())) addBody(moon);
  }
}

void Moons::touch(int moon) {
  if (const auto hit = chain_.hit(moon)) {
    score(moon, hit->points);
    moons_[moon].sprite->setTexture(faceOf(moon));
    ball_.grow(hit->growFactor);
    // Has to follow grow(), so that the radius is that of the enlarged ball.
    pickupRadius_ = ball_.radius() * unitsPerMetre + design::x(pickupMargin);
    celebrate(hit->label);
  }
  // Stands outside the test, so it also runs when the moon is locked and nothing is scored.
  if (soundOnOffFlag) gameApp().a7();
}

void Moons::reset() {
  chain_ = MoonChain(layout_.rules);
  pickupRadius_ = firstPickupRadius;
  for (int moon = 0; moon < std::ssize(moons_); ++moon) {
    // Only the flag is cleared here. Left set after the bodies are swept away, it would keep
    // approach() from making this moon a new one.
    moons_[moon].bodyMade = false;
    moons_[moon].sprite->setTexture(faceOf(moon));
  }
}

std::string_view Moons::faceOf(int moon) const {
  return (chain_.isLit(moon) ? litFace_ : darkFace_)->name();
}

void Moons::addInMarker(Point at) {
  inMarker_ = layer_.add<Sprite>(
      inMarkerSlot.with({.at = at, .scale = inMarkerSize * design::hd()}), "in-hd.png");
  inMarker_->run(
      act::forever(act::sequence({act::scaleBy(inMarkerSwellSeconds, inMarkerSwell),
                                  act::scaleBack(inMarkerSwellSeconds, inMarkerSwell)})));
}

void Moons::addBody(int moon) {
  const MoonPlace& place = layout_.places[moon];
  // The index in the id comes back with the contact and is what touch() receives.
  b2Body& body = world_.addBody({.id = {BodyRole::target, moon}, .position = toWorld(place.at)});
  addCircle(body, place.radius, {.restitution = place.restitution});
  moons_[moon].bodyMade = true;
}

void Moons::score(int moon, int points) {
  scoreMoon += points;
  ++moonHitTotalNumber;
  if (layout_.rules == MoonChain::Rules::putOut) return notifications().post(notice::moonHit);
  // The chain has already switched the moon, so a lit one has just been turned on.
  moonOnTotalNum += chain_.isLit(moon) ? 1 : -1;
  notifications().post(notice::moonOnNum);
  // Under putOut the method has returned by now, so a moon that was put out stays locked until
  // reset().
  layer_.after(rearmSeconds, [this, moon] { chain_.moonCheck(moon); });
}

void Moons::celebrate(std::string_view label) {
  const Point at = ball_.position();
  layer_.add<ParticleSystem>(burstSlot.with({.at = at}), "batting3_FullandMoon-hd.plist")
      .run(moonParticleEnd());
  showBonusLabel(layer_, labelSlot.with({.at = at, .scale = labelSize * design::hd()}), label);
}
