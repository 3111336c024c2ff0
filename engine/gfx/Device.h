#pragma once

#include "engine/gfx/Batch.h"
#include "engine/gfx/Uploads.h"

namespace engine {

/// All that the engine keeps in one OpenGL ES 2 context, and the drawing into it. What it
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
  /// Replaces all within the clip.
  static void fill(Tint colour);
  void draw(const Batch& batch);
  static Image capture();

  Uploads& uploads() { return uploads_; }

 private:
  static void chooseSampling(const Batch& batch, const Uploads::Upload& texture);
  static void chooseBlending(const Batch& batch, const Uploads::Upload& texture);

  unsigned program_;
  Uploads uploads_;
};

}  // namespace engine
