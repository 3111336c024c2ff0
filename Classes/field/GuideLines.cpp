#include "field/GuideLines.h"

#include "engine/scene/Sprite.h"
#include "field/Units.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr float dotSpacing = 30;
constexpr std::uint8_t dotOpacity = 140;
constexpr Slot courseEndSlot{9, 35};

/// A column of dots, from its top down.
struct Dots {
  float top;
  int count;
};
constexpr Dots swingLimitDots{420, 15};
constexpr Dots courseEndDots{1260, 45};

void addDots(Node& layer, Slot slot, float x, Dots dots, float scale) {
  const Frame dot = pictures().frame("dot-hd.png");
  for (int index = 0; index < dots.count; ++index) {
    layer.add<Sprite>(slot.with({.at = design::point(x, dots.top - index * dotSpacing),
                                 .anchor = anchors::bottomLeft,
                                 .scale = scale,
                                 .opacity = dotOpacity}),
                      dot);
  }
}

}  // namespace

void addSwingLimitLine(Node& layer, Slot slot) {
  addDots(layer, slot, swingLimit, swingLimitDots, design::hd());
}

// It is seen from afar, so its dots are left at full size.
void addCourseEndLine(Node& layer, float distance) {
  addDots(layer, courseEndSlot, distance, courseEndDots, 1);
}
