/*
 * Draws one rectangle of a texture, holding both in a frame that may also carry a name.
 * Construction ends in the constructor that takes a Frame, and whatever changes the rectangle also
 * sets the node's size, so that the two agree.
 */
#include "engine/scene/Sprite.h"

#include "engine/gfx/Renderer.h"

namespace engine {

Sprite::Sprite(std::string_view file) : Sprite(pictures().whole(file)) {}

Sprite::Sprite(std::string_view file, const Rect& rect)
    : Sprite(Frame{pictures().texture(file), rect}) {}

Sprite::Sprite(Frame frame) {
  setAnchor(anchors::centre);
  setFrame(std::move(frame));
}

void Sprite::setFrame(Frame frame) {
  frame_ = std::move(frame);
  setSize(frame_.rect.size());
}

// The new frame has no name, so content() reports the texture's own instead of the old frame's.
void Sprite::setTexture(std::string_view file) { frame_ = {pictures().texture(file), frame_.rect}; }

void Sprite::setRect(const Rect& rect) {
  frame_.rect = rect;
  setSize(rect.size());
}

Content Sprite::content() const {
  return {.picture = frame_.name.empty() ? frame_.texture->name() : frame_.name,
          .rect = frame_.rect};
}

void Sprite::draw(Renderer& renderer, const Transform& toScreen) const {
  renderer.drawPicture(frame_.texture, frame_.rect, toScreen, tintOf(color(), opacity()));
}

}  // namespace engine
