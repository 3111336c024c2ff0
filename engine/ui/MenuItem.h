#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A button of a menu, anchored at its centre and as large as its normal sprite. It shows the
/// pressed sprite instead while a finger is on it.
class MenuItem : public Node {
 public:
  using Callback = std::function<void()>;

  MenuItem(std::string_view normalFile, std::string_view pressedFile, Callback callback);
  MenuItem(Frame normal, Frame pressed, Callback callback);

  Sprite& normalSprite();
  Sprite& pressedSprite();

  bool enabled() const;
  void setEnabled(bool enabled);
};

}  // namespace engine
