#pragma once

#include <cstdint>
#include <vector>

#include "baker/Files.h"

namespace baker {

/// A rectangle measured from the top left.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
};

struct Texel {
  uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// A grid of texels with straight alpha, transparent at first.
class Image {
 public:
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Texel& at(int x, int y) { return texels_[y * width_ + x]; }
  const Texel& at(int x, int y) const { return texels_[y * width_ + x]; }

  /// The smallest box around all that is not transparent.
  Box ink() const;
  Image cut(const Box& box) const;
  /// Copies an image to (x, y), and repeats its edge texels for `margin` texels all round.
  void paste(const Image& image, int x, int y, int margin = 0);
  /// Gives transparent texels the colour of visible ones nearby, so that filtering adds no fringe.
  void bleed();
  void writePng(const Path& file) const;

 private:
  int width_;
  int height_;
  std::vector<Texel> texels_;
};

/// The texels that a nominal length covers, counting one that is partly covered.
int toTexels(int nominal, double density);

/// Fails `source` unless a texture of this nominal size is whole in texels and not too large.
void checkTextureSize(int width, int height, double density, const Path& source);

}  // namespace baker
