/*
 * Gives a falling ball a floor, a single box on a body of the play world.
 */
#include "field/LandingStrip.h"

#include "shell/Design.h"

using namespace engine;

namespace {

constexpr float depth = 5;

// Metres.
constexpr float halfLength = 30;
// Halves, as the box is measured from its centre: the strip is 60 by 1.0625 metres.
constexpr float halfThickness = 0.53125f;

constexpr float bounciness = 0.3f;

}  // namespace

LandingStrip::LandingStrip(PlayWorld& world, const Settings& settings)
    : world_(world), settings_(settings) {}

void LandingStrip::watch(Point ball) { watch(ball, {ball.x, -depth}); }

void LandingStrip::watch(Point ball, Point centre) {
  // Can be asked at every step, since a strip already laid or a ball still too high ends the call.
  if (laid() || ball.y >= design::y(settings_.height)) return;
  landingBody_ = &world_.addBody(
      {.id = {BodyRole::landingStrip}, .position = toWorld(centre), .marker = settings_.marker});
  addBox(*landingBody_, {{halfLength, halfThickness}}, {.restitution = bounciness});
}
