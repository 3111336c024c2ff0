#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Keeps the sprites of one picture next to each other in drawing order, which makes them one
/// draw call.
class SpriteBatch : public Node {
 public:
  explicit SpriteBatch(std::string_view file) : texture_(pictures().texture(file)) {}

  const TextureRef& texture() const { return texture_; }

  /// Adds a sprite that shows the whole picture, or a rectangle of it.
  Sprite& addSprite(const Placement& placement) { return add<Sprite>(placement, texture_->name()); }
  Sprite& addSprite(const Placement& placement, const Rect& rect) {
    return add<Sprite>(placement, texture_->name(), rect);
  }

  Content content() const override { return {.picture = texture_->name()}; }

 private:
  TextureRef texture_;
};

}  // namespace engine
