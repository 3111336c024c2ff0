#pragma once

#include <vector>

#include "engine/gfx/Image.h"

namespace engine {

class Texture;

/// A texture's texels, ready to be sent to a context. Making them needs no context and no service,
/// so any thread may do it. A software rasteriser would take far longer to halve them itself.
struct Mipmaps {
  /// What the context can take.
  struct Limits {
    int longestSide = 1;
    bool mipmapsOfAnySize = false;
  };

  static Mipmaps of(const Texture& texture, Limits limits);

  /// The picture and, if the limits allow it, all its halvings.
  std::vector<Image> levels;
  bool opaque = false;
  bool blank = false;
  /// The texture could not be painted, and the placeholder stands in for it.
  bool broken = false;
};

}  // namespace engine
