/*
 * Fills the node's rectangle with its colour and opacity, both read at each draw, so a running
 * tint or fade shows without further work.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/gfx/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
  setColor(color);
  setOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, std::uint8_t opacity, Size size) : ColorLayer(color, opacity) {
  setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toScreen) const {
  renderer.drawPlain(size(), toScreen, tintOf(color(), opacity()));
}

}  // namespace engine
