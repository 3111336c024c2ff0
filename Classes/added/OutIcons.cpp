/*
 * Shows a row of three balls and hides one for each out, from the left. The row is worked out
 * afresh from the count whenever that changes.
 */
#include "added/OutIcons.h"

#include "engine/scene/Sprite.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr int outsPerGame = 3;
constexpr Rect ballCell{56, 0, 56, 56};
constexpr Point firstPlace{390, 288};
constexpr Point spacing{30, 0};
constexpr int iconZ = 57;

}  // namespace

OutIcons::OutIcons() {
  for (int icon = 0; icon < outsPerGame; ++icon) {
    add<Sprite>({.at = design::point(firstPlace + spacing * icon),
                 .anchor = anchors::bottomLeft,
                 .scale = design::hd(),
                 .z = iconZ},
                "basicBall28x28-hd.png", ballCell);
  }
}

void OutIcons::countOut() {
  ++outCount_;
  show();
}

bool OutIcons::noneLeft() const { return outCount_ >= outsPerGame; }

void OutIcons::reset() {
  outCount_ = 0;
  show();
}

void OutIcons::show() {
  // Relies on the icons being the only children, in the order they were added. After two outs
  // icons 0 and 1 are hidden and icon 2 is left.
  for (int icon = 0; const auto& outIcon : children()) outIcon->setVisible(icon++ >= outCount_);
}
