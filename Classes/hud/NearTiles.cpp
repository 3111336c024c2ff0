/*
 * Lays landscape tiles side by side, three around the plate that stay and the others as the flight
 * reaches their pages. The base class calls `buildPage` for each page that is due, and `backKind_`
 * carries the turn of the kinds from one call to the next until `clearPages` sets it back.
 */
#include "hud/NearTiles.h"

#include <utility>

#include "shell/Design.h"

using namespace engine;

namespace {

constexpr PageWalk::Rules nearPages{.pageCount = 130, .sparePages = 1};

}  // namespace

NearTiles::Kinds NearTiles::skyline() {
  return {pictures().frame("bg2k1.png"), pictures().frame("bg2k2.png"),
          pictures().frame("bg2k3.png")};
}

NearTiles::NearTiles(Settings settings)
    : PagedBackground(nearPages, settings.motion), settings_(std::move(settings)) {
  if (settings_.addLandmarks) settings_.addLandmarks(*this);
  const auto [plateTile, leftTile, rightTile] = settings_.baseTags;
  baseTiles_ = {&addTile(0, 0, plateTile), &addTile(2, -1, leftTile), &addTile(1, 1, rightTile)};
  for (const Frame& kind : settings_.kinds) kind.texture->useNearestSampling();
}

void NearTiles::setTint(Color tint) {
  settings_.tint = tint;
  for (Sprite* tile : baseTiles_) tile->setColor(tint);
}

void NearTiles::buildPage(PageWalk::Page page) {
  decoratePage(page, backKind_, cornerOf(backKind_, page.index));
  keepForFlight(addTile(backKind_, page.index, page.index));
  // Starting from page 1, pages 1, 2, 3 and 4 get kinds 1, 2, 0 and 1.
  backKind_ = (backKind_ + 1) % static_cast<int>(settings_.kinds.size());
}

void NearTiles::clearPages() {
  PagedBackground::clearPages();
  backKind_ = firstPageKind;
}

Point NearTiles::cornerOf(int kind, int page) const {
  // The corner is the page number times this kind's own width, so kinds of different widths would
  // leave gaps or overlap.
  const float tileWidth = settings_.kinds[kind].rect.width * design::hd() * settings_.size;
  return {tileWidth * static_cast<float>(page), design::y(settings_.y)};
}

Sprite& NearTiles::addTile(int kind, int page, int tag) {
  return add<Sprite>({.at = cornerOf(kind, page),
                      .anchor = anchors::bottomLeft,
                      .scale = design::hd() * settings_.size,
                      .tag = tag,
                      .color = settings_.tint},
                     settings_.kinds[kind]);
}
