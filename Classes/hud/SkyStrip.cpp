#include "hud/SkyStrip.h"

#include "engine/scene/Sprite.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr Rect stripRect{0, 0, 96, 320};

float tileWidth() { return design::x(stripRect.width); }

}  // namespace

SkyStrip::SkyStrip(const Sky& sky, int pageCount, Motion motion)
    : PagedBackground({.pageCount = pageCount}, motion),
      sky_(sky),
      stripTileCount_(sky.strip.empty() ? 0 : static_cast<int>(design::width() / tileWidth()) + 1),
      tiles_(add<Node>({})) {
  for (int tile = -stripTileCount_; tile < stripTileCount_; ++tile) {
    addTile(static_cast<float>(tile) * tileWidth(), 0);
  }
}

void SkyStrip::setSky(const Sky& sky) {
  sky_ = sky;
  pictures().texture(sky.strip)->useNearestSampling();
  for (const auto& tile : tiles_.children()) static_cast<Sprite&>(*tile).setTexture(sky.strip);
}

void SkyStrip::buildPage(PageWalk::Page page) {
  const float left = static_cast<float>(page.index) * design::width();
  for (int tile = 0; tile < stripTileCount_; ++tile) {
    keepForFlight(addTile(left + static_cast<float>(tile) * tileWidth(), page.index));
  }
}

Node& SkyStrip::addTile(float x, int tag) {
  Sprite& tile = tiles_.add<Sprite>(
      {.at = {x, 0}, .anchor = anchors::bottomLeft, .scale = design::xFactor(), .tag = tag},
      sky_.strip, stripRect);
  tile.frame().texture->useNearestSampling();
  return tile;
}
