#pragma once

#include "engine/scene/Control.h"
#include "engine/scene/Handle.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// A group of buttons, added with `add<MenuItem>`. Its position is their origin. A touch that
/// comes down on one of them stays with the menu, and fires the item on which it is released.
class Menu : public Control {
 public:
  Menu() : Control(Rank::menu) {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  /// Lines the items up by their scaled sizes, centred on the menu's position.
  void alignInRow(float gap);
  void alignInColumn(float gap);

  bool takeTouch(const Touch& touch) override;
  void dragTouch(const Touch& touch) override;
  void releaseTouch(const Touch& touch) override;

 private:
  void align(Point direction, float gap);
  MenuItem* itemAt(Point onScreen) const;
  void hold(MenuItem* item);

  bool enabled_ = true;
  bool hasFinger_ = false;
  Handle<MenuItem> held_;
};

}  // namespace engine
