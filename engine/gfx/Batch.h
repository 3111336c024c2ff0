#pragma once

#include <vector>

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

/// Makes fewer batches that give the same pixels: a batch joins an earlier one of its texture and
/// blending if it overlaps nothing that is drawn between the two. A skyline of seven kinds of
/// building thus takes seven calls, however long it is.
void joinBatches(std::vector<Batch>& batches);

}  // namespace engine
