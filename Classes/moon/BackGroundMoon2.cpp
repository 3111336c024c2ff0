/*
 * Builds the far sky as a strip of 100 pages and, in MOON-STAR2, adds five star tiles to it. The
 * mode is read during construction and must be set by then.
 */
#include "moon/BackGroundMoon2.h"

#include "engine/scene/Sprite.h"
#include "moon/MoonState.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr int pageCount = 100;

constexpr Sky starrySky{.color = nightSky.color};
constexpr float starryTileXs[] = {-480, 0, 475, 950, 1425};

}  // namespace

// Static because GameLayerMoon needs the colour for its own base before this background exists.
const Sky& BackGroundMoon2::skyOfMode() { return isMoonStar2() ? starrySky : nightSky; }

BackGroundMoon2::BackGroundMoon2() : SkyStrip(skyOfMode(), pageCount, {.returnsHome = false}) {
  if (isMoonStar2()) addStarrySky();
}

// The tags count down, away from those of the pages.
void BackGroundMoon2::addStarrySky() {
  // The five tiles get the tags -1 to -5.
  for (int tag = -1; const float x : starryTileXs) {
    const auto& tile = add<Sprite>({.at = design::point(x, 0),
                                    .anchor = anchors::bottomLeft,
                                    .scale = design::xFactor(),
                                    .tag = tag--},
                                   "moonstar_bg.png");
    tile.frame().texture->useNearestSampling();
  }
}
