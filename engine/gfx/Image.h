#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

/// A colour that is premultiplied by its alpha.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, row by row from the top left.
class Image {
 public:
  Image(int width, int height, Pixel fill = {})
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  /// The size of a PNG file, from its header alone; nothing if it is none or is oversized.
  static std::optional<Size> measurePng(const std::string& path);
  static std::optional<Image> readPng(const std::string& path);
  /// Copies and frees a surface that has straight alpha; nothing for a null one.
  static std::optional<Image> adopt(SDL_Surface* surface);
  /// A loud chequerboard, to stand in for what could not be loaded.
  static Image placeholder();

  /// Writes the pixels as they are, which suits an opaque image.
  bool savePng(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  bool opaque() const;
  /// Whether it is wholly transparent.
  bool blank() const;
  /// Half as wide and half as high, rounded down, but at least one pixel.
  Image halved() const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
