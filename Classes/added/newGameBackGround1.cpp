/*
 * Fills the near tiles from a Landscape and lets smoke rise over one kind of them. The landscape
 * is translated into the base class's settings once, at construction. After that, decoratePage
 * adds the looping puffs to the pages whose kind matches the volcano tile.
 */
#include "added/newGameBackGround1.h"

#include <algorithm>

#include "added/AddedState.h"
#include "shell/Design.h"

using namespace engine;

namespace {

/// A puff of smoke that drifts off, fades and starts again. In design units from a tile's corner.
struct Puff {
  std::string_view frame;
  Point at;
  int firstTag;
  float wait;
  float seconds;
  Point drift;
  Point driftOnPagesAhead;
};
constexpr Puff puffs[] = {
    {"OBJ_fasterCloud3-hd.png", {240, 320}, 200, 0, 0.8f, {-70, 40}, {-80, 40}},
    {"OBJ_fasterCloud2-hd.png", {220, 320}, 300, 0.2f, 0.8f, {-120, 60}, {-120, 60}},
    {"OBJ_fasterCloud1-hd.png", {220, 320}, 400, 0.3f, 0.6f, {-150, 60}, {-150, 50}},
};
constexpr float puffReturnSeconds = 0.1f;

// The last move takes back the drift, so that the puff starts each round from the same place. A
// round of the second puff lasts 0.2 + 0.8 + 0.1 = 1.1 seconds.
Action smoke(const Puff& puff, Point drift) {
  return act::forever(
      act::sequence({act::delay(puff.wait),
                     act::together({act::moveBy(puff.seconds, drift), act::fadeOut(puff.seconds)}),
                     act::moveBy(puffReturnSeconds, -drift)}));
}

NearTiles::Settings tilesOf(const Landscape& landscape) {
  NearTiles::Settings settings{.y = landscape.tileYOffset,
                               .size = landscape.size,
                               .tint = landscape.tint,
                               .motion = {.scrollerStopFlag = &scrollerStopFlagNew},
                               .addLandmarks = landscape.addLandmarks};
  std::ranges::transform(landscape.tiles, settings.kinds.begin(), [&](std::string_view name) {
    return landscape.fromSheet ? pictures().frame(name) : pictures().whole(name);
  });
  return settings;
}

}  // namespace

newGameBackGround1::newGameBackGround1(const Landscape& landscape)
    : NearTiles(tilesOf(landscape)), volcanoTile_(landscape.volcanoTile) {}

void newGameBackGround1::decoratePage(PageWalk::Page page, int kind, Point corner) {
  // An empty volcanoTile_ equals no kind, so a landscape without one gets no smoke.
  if (kind != volcanoTile_) return;
  for (const Puff& puff : puffs) {
    // The page's index is added to the tag: page 5 gives 205, 305 and 405. The puffs' tags stay
    // apart as long as the index is below 100.
    Node& cloud = add<Sprite>({.at = corner + design::point(puff.at),
                               .scale = design::hd(),
                               .tag = puff.firstTag + page.index},
                              pictures().frame(puff.frame));
    cloud.run(smoke(puff, design::point(page.ahead ? puff.driftOnPagesAhead : puff.drift)));
    keepForFlight(cloud);
  }
}
