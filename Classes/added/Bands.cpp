/*
 * Credits a flight to the furthest band it has reached and draws the lines where bands begin.
 */
#include "added/Bands.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/ColorLayer.h"
#include "hud/Banners.h"
#include "hud/CounterCopies.h"
#include "hud/GameNotices.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr float labelSize = 3;
constexpr Slot labelSlot{16};
constexpr int behindTheField = -1;

class Hairline final : public ColorLayer {
 public:
  explicit Hairline(Size extent) : ColorLayer(colors::white, 255, extent), extent_(extent) {
    startUpdates();
  }

 private:
  void update(float) override {
    // Dividing by the layer's scale cancels the zoom, so this runs on each update. The larger
    // value wins, so a side given as 0 becomes the hairline.
    const float thickness = design::hd() / parent()->scale().x;
    setSize({std::max(extent_.width, thickness), std::max(extent_.height, thickness)});
  }

  Size extent_;
};

}  // namespace

void countInBand(std::span<const Band> bands, float reached) {
  // Going backwards, the first hit is the furthest band, so the bands must be in rising order.
  // With bands at 100 and 200, a flight of 250 counts for 200 alone, and one of 50 for none.
  for (const Band& band : bands | std::views::reverse) {
    if (reached >= band.from) return countTowardsMilestones(*band.counterCopy, notice::achieveMent);
  }
}

void markBand(Node& layer, const Band& band, Rect line, Point labelAt) {
  layer.add<Hairline>({.at = design::point(line.x, line.y), .z = behindTheField},
                      Size{design::x(line.width), design::y(line.height)});
  banners::add(layer,
               {.at = labelAt, .anchor = anchors::bottom, .size = labelSize, .slot = labelSlot},
               band.label);
}
