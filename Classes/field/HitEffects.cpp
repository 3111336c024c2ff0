/*
 * Answers a hit with a sound, optional sparks and a short flash. play() reads the ball's position
 * at that moment for all of them, and the flash then carries the hit point and the angle along
 * until it ends. Only when RemoveBattImage() runs is the flash taken away and, for a gold ball,
 * the trail started. The handles remember the latest sparks and flash for clear(); the trail is
 * attached to the ball and is not kept here.
 */
#include "field/HitEffects.h"

#include <cmath>
#include <numbers>

#include "engine/scene/ParticleSystem.h"
#include "field/Bat.h"
#include "field/PitchedBall.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

// The swing powers from which the bat sounds louder.
constexpr float firmCrackFrom = 2;
constexpr float strongCrackFrom = 4;
constexpr float loudestCrackFrom = 6;
/// The S-ball's own power bonus is not to earn the loudest crack.
constexpr float loudestSBallCrackFrom = 8.4f;

constexpr Point flashOffset{-10, -10};
constexpr float flashTime = 0.03f;
constexpr std::string_view sparkPicture = "particle6-hd.png";

// Every ten power levels bring larger sparks; after these comes the burst below.
constexpr int levelsPerSparkGrade = 10;
constexpr std::string_view sparkFiles[] = {
    "batting5_share2-hd.plist",
    "batting5_share3-hd.plist",
    "batting5_share4-hd.plist",
};

// Built in code, unlike the lower grades, which come from the files in sparkFiles.
ParticleSettings topPowerBurst() {
  return {
      .texture = std::string(sparkPicture),
      .blend = additiveBlend,
      .capacity = 1340,
      .emissionRate = 134000,
      .duration = 0.2f,
      .life = {0, 1},
      .positionSpread = {6, 6},
      .angle = {90, 360},
      .speed = {850, 10},
      .radialAcceleration = {-250, 20},
      .tangentialAcceleration = {50},
      .startSize = {60.59f, 10},
      .endSize = {54.9f, 10},
      .startColor = {{0.95f, 0, 0.04f, 1}},
      .endColor = {{0.6f, 0.27f, 0.03f, 1}},
  };
}

// The emission rate is the capacity divided by the life, 820 / 3.5 = 234.29. Adding 180 degrees
// turns the stream to the opposite of the hit angle.
ParticleSettings goldTrail(float hitAngle) {
  return {
      .texture = std::string(sparkPicture),
      .capacity = 820,
      .emissionRate = 234.29f,
      .duration = 1,
      .life = {3.5f, 1},
      .positionSpread = {34.13f, 0},
      .angle = {hitAngle + 180},
      .speed = {873, 50},
      .gravity = {-3000, -2400},
      .startSize = {69.1f, 7.68f},
      .endSize = {48.02f, 2.56f},
      .startColor = {{0.89f, 0.51f, 0.24f, 0.18f}, {0.11f, 0.13f, 0.1f, 0.33f}},
      .endColor = {{0.93f, 0.07f, 0.03f, 0.03f}},
  };
}

// Each step takes one grade off the crack in playHitSound(): none at the centre, one just above or
// below it, two for any other zone.
int stepsOffCentre(SwingZone zone) {
  if (zone == SwingZone::centre) return 0;
  return zone == SwingZone::above || zone == SwingZone::below ? 1 : 2;
}

// The crack grows with the power and is dulled by a hit off the centre of the bat.
void playHitSound(SwingZone zone, float power, PitchFamily family) {
  const bool boosted = zone == SwingZone::centre && family == PitchFamily::sBall;
  const float loudestFrom = boosted ? loudestSBallCrackFrom : loudestCrackFrom;
  // Each comparison counts as 0 or 1, so the strength runs from 0 to 3. Power 5 gives 2: a3 at the
  // centre, a2 one step off and a1 two steps off. An S-ball hit at the centre with power 7 also
  // stays at 2, since it needs 8.4 for the third grade.
  const int strength =
      (power >= firmCrackFrom) + (power >= strongCrackFrom) + (power >= loudestFrom);
  switch (strength - stepsOffCentre(zone)) {
    case 3: return gameApp().a3ex();
    case 2: return gameApp().a3();
    case 1: return gameApp().a2();
    // Takes zero and the negative results too, such as a weak hit two steps off the centre.
    default: return gameApp().a1();
  }
}

float angleOfHit(Point bat, Point ball) {
  const Point offset = ball - bat;
  // A ball level with the bat point or behind it counts as a flat hit, which also keeps the
  // division below from meeting zero. Otherwise the sign of y is dropped, so offsets of (10, 10)
  // and (10, -10) both give 45 degrees.
  if (offset.x <= 0) return 0;
  return std::atan(std::abs(offset.y) / offset.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

HitEffects::HitEffects(Node& layer, const Settings& settings) : layer_(layer), settings_(settings) {
  pictures().texture(sparkPicture);  // Loaded now, so that the first hit does not stall.
}

void HitEffects::play(PitchedBall& ball, const Bat& bat, SwingZone swingZone) {
  playHitSound(swingZone, bat.swingPower(), pitchFamily(ball.pitch().type));
  if (settings_.sparks) addSparks(ball.position());
  addFlash(ball, angleOfHit(bat.battPoint(), ball.position()));
}

void HitEffects::clear() {
  sparks_.remove();
  battImage_.remove();
}

void HitEffects::addSparks(Point at) {
  // Whole division: levels below 10 give no sparks, 10 to 19 the first file, 30 to 39 the third,
  // and 40 upwards the burst.
  const int grade = currentPowerLevel / levelsPerSparkGrade;
  const Placement placement = settings_.sparks->with({.at = at});
  if (grade > std::ssize(sparkFiles)) {
    sparks_ = layer_.add<ParticleSystem>(placement, topPowerBurst());
  } else if (grade > 0) {
    sparks_ = layer_.add<ParticleSystem>(placement, sparkFiles[grade - 1]);
  }
}

void HitEffects::addFlash(PitchedBall& ball, float hitAngle) {
  const Point hitPoint = ball.position();
  battImage_ = layer_.add<Sprite>(
      settings_.flash.with({.at = hitPoint + design::point(flashOffset), .scale = design::hd()}),
      pictures().frame("btta1-hd.png"));
  // The point and the angle are copied, as the ball may have moved on by then. The ball itself is
  // held by reference and must still exist when the flash ends.
  battImage_->after(flashTime, [=, this, &ball] { RemoveBattImage(ball, hitPoint, hitAngle); });
}

void HitEffects::RemoveBattImage(PitchedBall& ball, Point hitPoint, float hitAngle) {
  battImage_.remove();
  if (ball.pitch().goldBallFlag == 0) return;
  ball.attach(layer_.add<ParticleSystem>({.at = hitPoint}, goldTrail(hitAngle)));
}
