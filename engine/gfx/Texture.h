#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Image;

/// A picture that can be drawn. Its size is nominal: it may hold more texels than that, which only
/// makes it sharper. It keeps no texels itself, but knows how to make them when a renderer asks,
/// so it costs nothing in a program that never draws, and outlasts a lost context.
class Texture {
 public:
  /// Runs on a thread of its own, so it may use no service. It gives nothing for a broken picture.
  using Painter = std::function<std::optional<Image>()>;

  Texture(std::string name, Size size, Painter painter);

  /// The file that it came from.
  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  std::optional<Image> paint() const;

  /// Samples the nearest texel instead of blending neighbours, for tiles and stretched slices.
  /// Where texels are smaller than pixels it is still smoothed, or it would glitter as it moves.
  void useNearestSampling() { nearestSampling_ = true; }
  bool usesNearestSampling() const { return nearestSampling_; }

 private:
  std::string name_;
  Size size_;
  Painter painter_;
  bool nearestSampling_ = false;
};

using TextureRef = std::shared_ptr<Texture>;

/// What is shown in place of a resource that could not be loaded.
TextureRef placeholderTexture(std::string_view name);

}  // namespace engine
