#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a rectangle of a picture, one nominal pixel to the unit, anchored at its centre.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view file);
  Sprite(std::string_view file, const Rect& rect);
  /// From a loaded sheet: `Sprite(pictures().frame("flag.png"))`.
  explicit Sprite(Frame frame);

  const Frame& frame() const { return frame_; }
  void setFrame(Frame frame);
  /// Swaps the picture and keeps the rectangle.
  void setTexture(std::string_view file);
  /// In nominal pixels from the picture's top left. The sprite takes the rectangle's size.
  void setRect(const Rect& rect);

  Content content() const override;

 protected:
  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  Frame frame_;
};

}  // namespace engine
