/*
 * Draws a small chart into the layer it is given: stars by their column and row, moons by
 * shrinking their distance from the first star. clear() has to run before markStar(), which adds
 * its dots to the batch that clear() creates.
 */
#include "moon/Minimap.h"

#include "moon/StarGrid.h"
#include "shell/Design.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

constexpr Slot starBatchSlot{27, 27};
constexpr Slot moonSlot{28, 28};

/// The dot of the first star, in design units.
constexpr Point corner{15, 230};
constexpr float dotSpacing = 4;
constexpr Rect dotCell{0, 0, 4, 4};

/// Units on the chart for one in the sky.
constexpr float reduction = 0.013f;
constexpr float moonMarkSize = 0.55f;

}  // namespace

void Minimap::clear() {
  removeAll(moonMarks_);
  mapStarBatch_.remove();
  mapStarBatch_ = layer_.add<SpriteBatch>(starBatchSlot.with(), "map-star-hd.png");
}

Node& Minimap::markStar(int column, int row, int tag) {
  const Point at = design::point(corner.x + dotSpacing * column, corner.y + dotSpacing * row);
  return mapStarBatch_->addSprite({.at = at, .scale = design::hd(), .tag = tag}, dotCell);
}

void Minimap::markMoon(Point at) {
  // A moon 1000 layer units to the right of the first star is marked 13 units to the right of that
  // star's dot.
  const Point onChart =
      design::point(corner) + (at - design::point(StarGrid::firstStar)) * reduction;
  moonMarks_.emplace_back(layer_.add<Sprite>(
      moonSlot.with({.at = onChart, .scale = moonMarkSize * design::hd()}), "map-moon-hd.png"));
}
