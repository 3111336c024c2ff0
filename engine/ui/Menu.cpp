/*
 * Lines up buttons and leads one finger at a time over them. itemAt finds the item that may react
 * at a point, and hold keeps at most one item looking pressed while the finger wanders. The
 * release looks the item up again, so the finger may fire a different item from the one it came
 * down on.
 */
#include "engine/ui/Menu.h"

namespace engine {

void Menu::alignInRow(float gap) { align({1, 0}, gap); }

void Menu::alignInColumn(float gap) { align({0, -1}, gap); }

bool Menu::takeTouch(const Touch& touch) {
  if (hasFinger_) return false;
  hold(itemAt(touch.at));
  hasFinger_ = static_cast<bool>(held_);
  return hasFinger_;
}

void Menu::dragTouch(const Touch& touch) { hold(itemAt(touch.at)); }

void Menu::releaseTouch(const Touch& touch) {
  hasFinger_ = false;
  // The item gets its normal look back before its callback runs.
  hold(nullptr);
  const MenuItem* item = itemAt(touch.at);
  if (item && item->callback_) item->callback_();
}

void Menu::align(Point direction, float gap) {
  const auto extentOf = [&](const Node& item) {
    return direction.x != 0 ? item.size().width * item.scale().x
                            : item.size().height * item.scale().y;
  };
  // Starting at minus one gap leaves gaps only between items. Two items of 100 with a gap of 10
  // make 210, so the edge starts at -105 and the centres fall on -55 and 55.
  float total = -gap;
  for (const auto& item : children()) total += extentOf(*item) + gap;

  float edge = -total / 2;
  for (const auto& item : children()) {
    item->setPosition(Point{} + direction * (edge + extentOf(*item) / 2));  // The sum avoids -0.
    edge += extentOf(*item) + gap;
  }
}

MenuItem* Menu::itemAt(Point onScreen) const {
  if (!enabled_ || !onStage() || !shown()) return nullptr;
  // Where items overlap, the later child wins.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(child->get());
    if (item && item->visible() && item->enabled() && item->isUnder(onScreen)) return item;
  }
  return nullptr;
}

void Menu::hold(MenuItem* item) {
  if (held_) held_->setHeld(false);
  held_ = item ? Handle(*item) : Handle<MenuItem>();
  if (held_) held_->setHeld(true);
}

}  // namespace engine
