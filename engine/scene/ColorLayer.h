#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour. With a size of its own it also serves as a bar or a plain line.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color, std::uint8_t opacity = 255);
  ColorLayer(Color color, std::uint8_t opacity, Size size);

 protected:
  void draw(Renderer& renderer, const Transform& toScreen) const override;
};

}  // namespace engine
