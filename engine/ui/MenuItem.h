#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A button of a menu, anchored at its centre and as large as its normal sprite. It shows the
/// pressed sprite instead while a finger is on it, and while it is disabled.
class MenuItem : public Node {
 public:
  using Callback = std::function<void()>;

  MenuItem(std::string_view normalFile, std::string_view pressedFile, Callback callback);
  MenuItem(Frame normal, Frame pressed, Callback callback);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

 private:
  friend class Menu;

  bool isUnder(Point onScreen) const;
  void setHeld(bool held);
  void showState();

  Sprite& normal_;
  Sprite& pressed_;
  Callback callback_;
  bool enabled_ = true;
  bool held_ = false;
};

}  // namespace engine
