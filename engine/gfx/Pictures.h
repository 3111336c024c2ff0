#pragma once

#include <string_view>

#include "engine/core/Service.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// A rectangle of a texture, in nominal pixels from its top left.
struct Frame {
  TextureRef texture;
  Rect rect;
  std::string name;
};

/// Loads each picture and sheet of the resource folder once. A missing or broken one is logged and
/// stands in as a visible placeholder, so no answer is ever empty.
class Pictures : public Service<Pictures> {
 public:
  Pictures();
  ~Pictures();

  TextureRef texture(std::string_view file);

  /// Makes the frames of a sheet known by their names, until it is dropped.
  void loadSheet(std::string_view file);
  void dropSheet(std::string_view file);
  Frame frame(std::string_view name);

  /// Forgets the textures that no sprite and no loaded sheet uses.
  void dropUnusedTextures();
};

inline Pictures& pictures() { return Pictures::current(); }

}  // namespace engine
