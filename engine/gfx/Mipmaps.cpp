/*
 * Paints a texture, halves the picture until its longer side fits the limit, then adds ever
 * smaller levels if allowed.
 */
#include "engine/gfx/Mipmaps.h"

#include "engine/gfx/Texture.h"

namespace engine {

Mipmaps Mipmaps::of(const Texture& texture, Limits limits) {
  std::optional<Image> painted = texture.paint();
  Image image = painted ? std::move(*painted) : Image::placeholder();
  while (std::max(image.width(), image.height()) > limits.longestSide) image = image.halved();

  // The flags are read first, because the image is then moved into the levels.
  Mipmaps made{.opaque = image.opaque(), .blank = image.blank(), .broken = !painted};
  std::vector<Image>& levels = made.levels;
  levels.push_back(std::move(image));
  while (limits.mipmapsOfAnySize && levels.back().width() * levels.back().height() > 1) {
    levels.push_back(levels.back().halved());
  }
  return made;
}

}  // namespace engine
