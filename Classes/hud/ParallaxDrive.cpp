/*
 * Compares the play layer's position and scale with those it noted last and hands each background
 * its share of the differences. `skip` notes the present state without passing anything on, and
 * `follow` ends with it so that the same move is not passed on twice.
 */
#include "hud/ParallaxDrive.h"

#include "hud/PagedBackground.h"

namespace {

constexpr ParallaxDrive::Shares nearShares{.move = 30, .zoom = 80};

void drive(PagedBackground& background, ParallaxDrive::Shares shares, float dx, float dscale) {
  // A move of -20 and a zoom change of -0.1 reach the near background as -6 and -0.08.
  background.changePosition(dx * shares.move / 100, dscale * shares.zoom / 100);
}

}  // namespace

ParallaxDrive::ParallaxDrive(const engine::Node& gameView, PagedBackground& nearBackground,
                             PagedBackground& farBackground, Shares farShares)
    : gameView_(gameView),
      nearBackground_(nearBackground),
      farBackground_(farBackground),
      farShares_(farShares) {}

void ParallaxDrive::follow() {
  const float currentPosition = gameView_.position().x;
  const float currentScale = gameView_.scale().x;
  const float dx = currentPosition - prePosition_;
  const float dscale = currentScale - preScale_;
  if (dx == 0 && dscale == 0) return;

  drive(nearBackground_, nearShares, dx, dscale);
  drive(farBackground_, farShares_, dx, dscale);
  skip();
}

void ParallaxDrive::skip() {
  prePosition_ = gameView_.position().x;
  preScale_ = gameView_.scale().x;
}

void ParallaxDrive::removeBackGrounds() {
  nearBackground_.removeBackGround();
  farBackground_.removeBackGround();
}
