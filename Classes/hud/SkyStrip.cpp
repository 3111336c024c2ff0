/*
 * Paves the far sky with copies of one narrow picture. setSky lays tiles around the origin as
 * direct children and swaps them when the sky changes, while buildPage puts the tiles of a page
 * into one shared sprite batch and registers them to be kept for the flight. A sky with an empty
 * strip gets no tiles around the origin.
 */
#include "hud/SkyStrip.h"

#include "engine/scene/SpriteBatch.h"
#include "shell/Design.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

constexpr Slot stripBatchSlot{0, 1};
constexpr Rect stripRect{0, 0, 96, 320};

float tileWidth() { return design::x(stripRect.width); }

}  // namespace

SkyStrip::SkyStrip(const Sky& sky, int pageCount, Motion motion)
    : PagedBackground({.pageCount = pageCount}, motion),
      stripTileCount_(sky.strip.empty() ? 0 : static_cast<int>(design::width() / tileWidth()) + 1) {
  setSky(sky);
}

void SkyStrip::setSky(const Sky& sky) {
  sky_ = sky;
  stripBatch_.remove();
  removeAll(baseTiles_);
  if (sky.strip.empty()) return;

  stripBatch_ = add<SpriteBatch>(stripBatchSlot.with(), sky.strip);
  // The count runs to both sides of the origin: with 6 tiles a page, they go from -6 to 5.
  for (int tile = -stripTileCount_; tile < stripTileCount_; ++tile) {
    baseTiles_.emplace_back(addTile(*this, static_cast<float>(tile) * tileWidth(), 0));
  }
}

void SkyStrip::buildPage(PageWalk::Page page) {
  const float left = static_cast<float>(page.index) * design::width();
  for (int tile = 0; tile < stripTileCount_; ++tile) {
    keepForFlight(addTile(*stripBatch_, left + static_cast<float>(tile) * tileWidth(), page.index));
  }
}

Node& SkyStrip::addTile(Node& parent, float x, int tag) {
  Sprite& tile = parent.add<Sprite>(
      {.at = {x, 0}, .anchor = anchors::bottomLeft, .scale = design::xFactor(), .tag = tag},
      sky_.strip, stripRect);
  tile.frame().texture->useNearestSampling();
  return tile;
}
