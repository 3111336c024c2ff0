/*
 * Keeps a texture's name, nominal size and painter; each call to paint() runs the painter again,
 * as no result is kept here.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/Image.h"

namespace engine {

Texture::Texture(std::string name, Size size, Painter painter)
    : name_(std::move(name)), size_(size), painter_(std::move(painter)) {}

std::optional<Image> Texture::paint() const { return painter_(); }

TextureRef placeholderTexture(std::string_view name) {
  constexpr Size size{64, 64};
  return std::make_shared<Texture>(std::string(name), size, Image::placeholder);
}

}  // namespace engine
