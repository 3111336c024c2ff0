/*
 * Keeps the sky, the rainbow, the moon and the stars in step with the time of day. A new stage is
 * noticed when the layer moves, and showTimeOfDay then changes the scene. Stars are scattered page
 * by page, and all of them share one batch, so they are cleared together.
 */
#include "classic/BackGround2.h"

#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr Slot starsSlot{2, 2};
constexpr float starColumns[] = {50, 100, 150, 200, 250, 300};
constexpr int lowestStar = 140;
constexpr int starHeights = 320;

constexpr Slot moonSlot{3, 3};
constexpr Point moonPlace{500, 300};

// Reaching the night step is not enough; the tag must be set as well.
bool starsAreOut() { return levelStep >= nightStep && starChangeTag; }

}  // namespace

BackGround2::BackGround2()
    : FarScenery({.fleetAhead = firstFleet, .motion = {.scrollerStopFlag = &scrollerStopFlag}}),
      starBatch_(add<SpriteBatch>(starsSlot.with(), "nt-star-ptcl-hd.png")) {}

void BackGround2::changePosition(float dx, float dscale) {
  if (skyStage_.advance()) showTimeOfDay();
  FarScenery::changePosition(dx, dscale);
}

void BackGround2::removeBackGround() {
  FarScenery::removeBackGround();
  if (starsAreOut()) {
    // The old stars go first, or the first page would gather six more at each clearing.
    starBatch_.removeAllChildren();
    addStars(0);
  }
}

void BackGround2::removeBackGround2() {
  skyStage_ = {};
  showTimeOfDay();
  starBatch_.removeAllChildren();
  clearPages();
}

void BackGround2::buildPage(PageWalk::Page page) {
  if (starsAreOut()) addStars(page.index);
  FarScenery::buildPage(page);
}

void BackGround2::showTimeOfDay() {
  setSky(skyStage_.sky());
  showRainbow(skyStage_.stage() == TimeOfDay::day);
  // The moon goes at every change of stage, so a new day has none and a night never has two.
  moon_.remove();
  if (skyStage_.stage() != TimeOfDay::night) return;

  addStars(0);
  moon_ = add<Sprite>(moonSlot.with({.at = design::point(moonPlace),
                                     .anchor = anchors::bottomLeft,
                                     .scale = design::xFactor()}),
                      "moon.png");
}

void BackGround2::addStars(int page) {
  const Point pageCorner{static_cast<float>(page) * design::width(), 0};
  for (const float x : starColumns) {
    // The height is drawn anew for each column, from 140 up to 459 design units.
    const auto y = static_cast<float>(lowestStar + randomBelow(starHeights));
    starBatch_.addSprite({.at = pageCorner + design::point(x, y),
                          .anchor = anchors::bottomLeft,
                          .scale = design::hd()});
  }
}
