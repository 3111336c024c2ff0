/*
 * Lays the fence over the home screen at once and leaves a callback with the pager that adds one
 * tile for each further page, up to the last fenced one.
 */
#include "field/Fence.h"

#include "shell/Design.h"

using namespace engine;

namespace {

constexpr std::string_view fencePicture = "wooltari-hd.png";
constexpr Slot batchSlot{1, 13};
constexpr Slot homeTileSlot{1, 1};
constexpr Size fenceTile{1024, 128};
constexpr float fenceBase = 25;
constexpr int lastFencedPage = 7;

}  // namespace

void addFence(Node& layer, GroundPager& pager) {
  auto& fenceBatch = layer.add<SpriteBatch>(batchSlot.with(), fencePicture);
  addHomeTiles(fenceBatch, homeTileSlot, fencePicture, design::y(fenceBase));
  // The callback keeps a reference to the batch, so the batch must live as long as the pager may
  // call it.
  pager.decorateWith([&fenceBatch](int page, GroundPager::Pieces& pieces) {
    if (page > lastFencedPage) return;
    const Point at{page * fenceTile.width * design::hd(), design::y(fenceBase)};
    pieces.emplace_back(addPageTile(fenceBatch, page, at, fenceTile));
  });
}
