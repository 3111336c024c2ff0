#pragma once

#include <cstdint>
#include <future>
#include <map>

#include "engine/gfx/Mipmaps.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// The textures that one OpenGL ES context holds, and those on their way there.
///
/// Each is decoded on a thread of its own. A new scene's first frame waits only for the pictures
/// that it shows, and those are decoded side by side; the rest follow over the next frames.
class Uploads {
 public:
  struct Upload {
    unsigned name = 0;
    int texels = 0;
    float density = 1;
    bool opaque = false;
    bool blank = false;
    bool hasMipmaps = false;
  };

  Uploads();

  /// Starts decoding a texture that this frame needs, unless that has happened already.
  void request(const TextureRef& texture);
  /// Waits for the texture if need be.
  const Upload& get(const TextureRef& texture);

  /// Brings a texture that will be needed later one step nearer, and never waits for its decoding.
  /// To be called in every frame.
  void preload(const TextureRef& texture);

  /// Frees the textures that no longer exist.
  void beginFrame();

 private:
  template <class T>
  using ByTexture = std::map<std::weak_ptr<Texture>, T, std::owner_less<>>;

  /// Returns how many texels that was.
  std::int64_t freeUnwanted();

  Mipmaps::Limits limits_;
  ByTexture<std::future<Mipmaps>> decoding_;
  ByTexture<Upload> sent_;
  std::future<void> tidying_;
  bool heapNeedsTidying_ = false;
  bool sentInThisFrame_ = false;
};

}  // namespace engine
