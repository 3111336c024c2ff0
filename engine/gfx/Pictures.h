#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/gfx/Texture.h"

namespace engine {

class Renderer;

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

  TextureRef texture(std::string_view file);
  /// All of a picture file, as a frame.
  Frame whole(std::string_view file);

  /// Makes the frames of a sheet known by their names, until it is dropped.
  void loadSheet(std::string_view file);
  void dropSheet(std::string_view file);
  Frame frame(std::string_view name);

  /// Forgets the textures that no sprite and no loaded sheet uses.
  void dropUnusedTextures();

  /// Called after each frame, it soon has every loaded picture ready for drawing, so that none
  /// holds up a frame in mid-play.
  void preloadInto(Renderer& renderer) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  struct Sheet {
    TextureRef texture;
    ByName<Rect> frames;
  };

  TextureRef loadTexture(const std::string& file) const;
  std::optional<Sheet> readSheet(std::string_view file);

  ByName<float> densities_;
  ByName<TextureRef> textures_;
  ByName<Sheet> sheets_;
};

inline Pictures& pictures() { return Pictures::current(); }

}  // namespace engine
