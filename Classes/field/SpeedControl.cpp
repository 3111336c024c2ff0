/*
 * Steps a speed setting round at a tap and shows it as a cell of one sheet, while time itself
 * changes only in `apply`.
 */
#include "field/SpeedControl.h"

#include <iterator>

#include "engine/scene/Director.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/ui/Menu.h"
#include "shell/Design.h"
#include "shell/GameApp.h"

using namespace engine;

namespace {

constexpr Point place{30, 230};
constexpr Rect speedCells[] = {{0, 0, 100, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}};

}  // namespace

SpeedControl::SpeedControl(Node& layer, int z) {
  const Point at = design::point(place);
  auto& speedButton = layer.add<Menu>({.at = at, .z = z, .visible = false});
  // The handler captures `this`, so the object must stay at its address while the button can be
  // tapped.
  speedButton.add<MenuItem>({.scale = design::hd()}, "x2-hd.png", "x2-hd.png",
                            [this] { fastFowardGo(); });
  auto& speedBatch = layer.add<SpriteBatch>({.z = z}, "fastForward-hd.png");
  speedSprite_ = speedBatch.addSprite({.at = at, .scale = design::hd(), .tag = 0, .visible = false},
                                      speedCells[fastForwardMode_]);
}

// Modes 0, 1 and 2 give time scales of 1, 2 and 3.
void SpeedControl::apply() const { director().setTimeScale(fastForwardMode_ + 1.f); }

void SpeedControl::fastFowardGo() {
  gameApp().d1();
  fastForwardMode_ = (fastForwardMode_ + 1) % std::size(speedCells);
  speedSprite_->setRect(speedCells[fastForwardMode_]);
}
