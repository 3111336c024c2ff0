/*
 * Lays the standing scenery around the batter, then gives the pager a callback that adds the tree
 * line to further pages. Both put the left picture at the start of a page and the right one half a
 * page on. The callback keeps raw pointers to the batches, so they have to live as long as the
 * pager may call it.
 */
#include "moon/Woods.h"

#include "field/GroundPager.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr Slot towerSlot{1, 1};
constexpr Slot treeBatchSlot{2, 14};
constexpr Slot tree2BatchSlot{2};
constexpr Slot homeTreeSlot{2, 2};
constexpr Slot homeGroundSlot{9, 9};

// In design units.
constexpr Point towerPlace{70, 0};
constexpr float treeBase = 15;
constexpr float treeWidth = design::screenWidth / 2;
/// The standing tiles begin this far behind the batter, and the last one at the screen's right
/// edge.
constexpr float homeFrom = -2 * design::screenWidth;

Placement standingAt(Point units) {
  return {.at = design::point(units), .anchor = anchors::bottomLeft, .scale = design::hd()};
}

/// Repeats a picture once a page, from `indent` into the page on.
void addHomeRow(Node& layer, Slot slot, std::string_view picture, float indent, float y) {
  pictures().texture(picture)->useNearestSampling();
  // An indent of 0 gives tiles at -960, -480, 0 and 480. An indent of 240 gives -720, -240 and
  // 240, since 720 lies past the right edge.
  for (float x = homeFrom + indent; x <= design::screenWidth; x += design::screenWidth) {
    layer.add<Sprite>(slot.with(standingAt({x, y})), picture);
  }
}

}  // namespace

void addWoods(Node& layer, GroundPager& pager, const Woods& woods) {
  const auto [leftTrees, rightTrees] = woods.trees;
  SpriteBatch* treeBatch = &layer.add<SpriteBatch>(treeBatchSlot.with(), leftTrees);
  // A batch is made for one texture, so two different halves need two batches, while equal halves
  // share one.
  SpriteBatch* tree2Batch = rightTrees == leftTrees
                                ? treeBatch
                                : &layer.add<SpriteBatch>(tree2BatchSlot.with(), rightTrees);
  addHomeRow(layer, homeTreeSlot, leftTrees, 0, treeBase);
  addHomeRow(layer, homeTreeSlot, rightTrees, treeWidth, treeBase);
  addHomeRow(layer, homeGroundSlot, woods.ground, 0, 0);
  if (woods.hasTower) {
    layer.add<Sprite>(towerSlot.with(standingAt(towerPlace)), pictures().frame("nt-tower-hd.png"));
  }
  // Captures by value, because the local pointers are gone by the time a page is decorated. Page 2
  // gets its trees at 960 and 1200 design units.
  pager.decorateWith([=](int page, GroundPager::Pieces& pieces) {
    Point at = design::point(page * design::screenWidth, treeBase);
    for (SpriteBatch* batch : {treeBatch, tree2Batch}) {
      pieces.emplace_back(addPageTile(*batch, page, at, batch->texture()->size()));
      at.x += design::x(treeWidth);
    }
  });
}
