/*
 * Makes the floating bonus text and chooses its scale. Moving and fading run side by side for the
 * same time, and the removal waits for both.
 */
#include "field/BonusLabel.h"

#include "engine/ui/BitmapLabel.h"
#include "shell/Design.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr float rise = 20;

struct ZoomStep {
  float from;
  float factor;
};
// Must run from the largest zoom down, since the first match wins: 0.7 passes over 1 and 0.8 and
// takes factor 2 from the 0.6 entry.
constexpr ZoomStep zoomSteps[] = {{1, 1.2f}, {0.8f, 1.5f}, {0.6f, 2}, {0.4f, 2.5f}, {0.2f, 3.5f}};
constexpr float farthestFactor = 4;

}  // namespace

void showBonusLabel(Node& layer, const Placement& placement, std::string_view text) {
  widgets::addText(layer, placement, text)
      .run(act::sequence({act::together({act::moveBy(bonusLabelSeconds, design::point(0, rise)),
                                         act::fadeOut(bonusLabelSeconds)}),
                          act::remove()}));
}

float bonusLabelScale(float zoom) {
  for (const ZoomStep& step : zoomSteps) {
    if (zoom >= step.from) return step.factor * design::hd();
  }
  return farthestFactor * design::hd();
}
