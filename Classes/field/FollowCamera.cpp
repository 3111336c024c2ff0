/*
 * Moves and scales the whole layer around a ball, while the ball keeps its own coordinates.
 */
#include "field/FollowCamera.h"

#include "shell/Design.h"

using namespace engine;

namespace {

constexpr float ballMarginLeft = 150;

}  // namespace

FollowCamera::FollowCamera(Node& layer, float ballHeightOnScreen)
    : layer_(layer), ballHeightOnScreen_(design::y(ballHeightOnScreen)) {
  layer.setAnchor(anchors::bottomLeft);
}

float FollowCamera::zoomFor(Point ball) const {
  // With a limit of 600, a ball at 1200 gives 0.5 and appears at 600.
  return ball.y > ballHeightOnScreen_ ? ballHeightOnScreen_ / ball.y : 1;
}

void FollowCamera::follow(Point ball) {
  const float zoom = zoomFor(ball);
  layer_.setScale(zoom);
  layer_.setPosition({-ball.x * zoom + design::x(ballMarginLeft), 0});
}

void FollowCamera::returnHome() {
  layer_.setScale(1);
  layer_.setPosition({});
}
