/*
 * Does the texel work that the baking jobs share: finding ink, cutting, pasting, spreading colour
 * and writing PNG files, and turning nominal lengths into texels. Texels lie row by row in one
 * vector, and `at` does not check its coordinates, so the loops here clip to the image first.
 * Cutting is pasting at a negative offset, which leaves whatever lies outside the source
 * transparent.
 */
#include "baker/Image.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr int largestTexture = 4096;

}  // namespace

Image::Image(int width, int height) : width_(width), height_(height), texels_(width * height) {}

// Right and bottom are exclusive: a single visible texel at (3, 5) gives {3, 5, 1, 1}.
Box Image::ink() const {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // A visible texel makes `right` at least 1, so 0 means that there is none.
  return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Image Image::cut(const Box& box) const {
  Image piece(box.width, box.height);
  piece.paste(*this, -box.x, -box.y);
  return piece;
}

// Overwrites, alpha included, and does not blend. An image 10 wide at x = 5 with a margin of 2
// fills columns 3 to 16, and columns 3 and 4 repeat its first column.
void Image::paste(const Image& image, int x, int y, int margin) {
  const int right = std::min(x + image.width_ + margin, width_);
  const int bottom = std::min(y + image.height_ + margin, height_);
  for (int row = std::max(y - margin, 0); row < bottom; ++row) {
    for (int column = std::max(x - margin, 0); column < right; ++column) {
      at(column, row) = image.at(std::clamp(column - x, 0, image.width_ - 1),
                                 std::clamp(row - y, 0, image.height_ - 1));
    }
  }
}

void Image::bleed() {
  // Colour grows outwards ring by ring, far enough for a picture drawn at an eighth of its size.
  constexpr int rings = 8;
  // Kept apart from alpha, because texels that gain a colour stay transparent.
  std::vector<uint8_t> coloured(texels_.size());
  std::vector<int> ring;
  for (size_t i = 0; i < texels_.size(); ++i) {
    coloured[i] = texels_[i].alpha > 0;
    if (coloured[i]) ring.push_back(static_cast<int>(i));
  }
  for (int i = 0; i < rings; ++i) {
    std::vector<int> next;
    for (int from : ring) {
      const int x = from % width_, y = from / width_;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
          const int to = row * width_ + column;
          if (coloured[to]) continue;
          // Marked at once, so that no texel enters the next ring twice; the first neighbour to
          // reach it gives the colour.
          coloured[to] = true;
          texels_[to] = texels_[from];
          texels_[to].alpha = 0;
          next.push_back(to);
        }
      }
    }
    ring = std::move(next);
  }
}

void Image::writePng(const Path& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width_),
                .height = static_cast<png_uint_32>(height_),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // A Texel's members lie in the order of PNG_FORMAT_RGBA, so the vector is passed as it is.
  // Reordering them would swap channels.
  if (!png_image_write_to_file(&png, file.c_str(), 0, texels_.data(), 0, nullptr)) {
    fail(file, png.message);
  }
}

int toTexels(int nominal, double density) { return static_cast<int>(std::ceil(nominal * density)); }

void checkTextureSize(int width, int height, double density, const Path& source) {
  for (double side : {width * density, height * density}) {
    // 101 at density 1.5 would be 151.5 texels, and rounding it would put the texture out of scale
    // with its nominal size.
    if (side < 1 || side > largestTexture || side != std::floor(side)) {
      fail(source, fmt::format("at density {} a side has {} texels, not a whole number up to {}",
                               density, side, largestTexture));
    }
  }
}

}  // namespace baker
