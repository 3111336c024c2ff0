/*
 * Puts a bouncy circle into the physics world for a swing and takes it out again 0.6 seconds
 * later. The build, set from the player's levels, gives the circle its radius and scales its
 * power.
 */
#include "field/Bat.h"

#include "field/PitchedBall.h"
#include "shell/Design.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

constexpr float batLifetime = 0.6f;

BatBuild playersBat() { return BatBuild::forLevels(currentContactLevel, currentPowerLevel); }

}  // namespace

Bat::Bat(Node& layer, PlayWorld& world, const Settings& settings)
    : layer_(layer), world_(world), settings_(settings) {}

void Bat::fitToLevels() { build_ = playersBat(); }

// Leaves battReach and swingBand at their earlier values, although the radius they were derived
// from grows.
void Bat::growToLevels() {
  const BatBuild grown = playersBat();
  build_.battRadius = grown.battRadius;
  build_.powerFactor = grown.powerFactor;
}

void Bat::creatBatt(const Swing& swing, const PitchedBall& ball) {
  const float powerFactor = settings_.usesPowerLevel ? build_.powerFactor : 1;
  swingPower_ =
      swingPowerOf(swing.speed, ball.pitch().type, ball.speed(), powerFactor, settings_.powerCurve);
  battPoint_ = {swing.point.x / design::xFactor(), swing.point.y / design::yFactor()};

  battBody_ = &world_.addBody(
      {.id = {BodyRole::bat}, .position = toWorld(swing.point), .marker = settings_.marker});
  addGrippingCircle(*battBody_, build_.battRadius, swingPower_);
  removal_ = layer_.after(batLifetime, [this] { removeBatt(); });
}

void Bat::removeBatt() {
  // A bat taken away early must also stop its timer, which would otherwise call this again later.
  removal_.cancel();
  world_.destroy(battBody_);
}
