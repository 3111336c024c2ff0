#pragma once

#include <map>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"

namespace engine {

/// Triangles that can be drawn in one call.
struct Batch {
  struct Vertex {
    Point at;
    Point inPicture;
    Tint tint;
  };

  TextureRef texture;
  Blend blend;
  std::vector<Vertex> vertices;
  bool translucentTint = false;
  /// The most nominal pixels of the picture that fall on one design unit.
  float shrinkage = 0;
};

/// All that the engine keeps in one OpenGL ES 2 context, and all calls to that context. What it
/// makes there ends with the context, so it can be dropped when that is already gone.
///
/// A software rasteriser pays for blending and for mipmaps in every pixel, so each is switched on
/// only for the batches that need it.
class Device {
 public:
  Device();

  /// Clears the whole frame, and frees the textures that no longer exist.
  void beginFrame();
  void clipTo(const Rect& box);
  void preload(const TextureRef& texture) { upload(texture); }
  bool isBlank(const TextureRef& texture) { return upload(texture).blank; }
  void draw(const Batch& batch);
  static Image capture();

 private:
  struct Upload {
    unsigned name = 0;
    float density = 1;
    bool opaque = false;
    bool blank = false;
    bool hasMipmaps = false;
  };

  const Upload& upload(const TextureRef& texture);
  Upload send(const Texture& texture) const;
  static void chooseSampling(const Batch& batch, const Upload& texture);
  static void chooseBlending(const Batch& batch, const Upload& texture);

  unsigned program_;
  int longestSide_ = 0;
  bool mipmapsOfAnySize_;
  std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> uploads_;
};

}  // namespace engine
