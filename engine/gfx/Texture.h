#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// A picture that can be drawn. Its size is nominal: it may hold more texels than that, which only
/// makes it sharper.
class Texture {
 public:
  /// The file that it came from.
  const std::string& name() const;
  Size size() const;

  /// Samples the nearest texel instead of blending neighbours, for tiles and stretched slices.
  void useNearestSampling();
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
