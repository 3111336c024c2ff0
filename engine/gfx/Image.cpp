/*
 * Loads, makes, saves and shrinks pictures whose colours are held multiplied by their alpha. Both
 * ways in, PNG files and SDL surfaces, end in `premultiplied`, and `halved` relies on that: clear
 * pixels are zero throughout, so they add no stray colour to an average. A PNG's header is
 * measured before anything is decoded, which bounds the memory that a file can claim.
 */
#include "engine/gfx/Image.h"

#include <SDL_surface.h>
#include <png.h>

#include <bit>
#include <cstdio>
#include <memory>

#include "engine/core/BigEndian.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

constexpr std::size_t largestFile = 64 << 20;
constexpr float longestSide = 16384;
// Exactly 33554432, which a float holds without rounding: 16384 by 2048 just passes.
constexpr float mostPixels = 32 << 20;

/// The signature, and the length and name of the first chunk, which opens with width and height.
constexpr std::string_view pngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t numberLength = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

float leadingLength(std::string_view bytes) {
  return static_cast<float>(bigEndianNumber(bytes.substr(0, numberLength)));
}

Pixel premultiplied(Pixel straight) {
  if (straight.alpha == 255) return straight;
  if (straight.alpha == 0) return {};
  const auto dim = [&](int channel) {
    // Adding 127 rounds to the nearest: red 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    return static_cast<std::uint8_t>((channel * straight.alpha + 127) / 255);
  };
  return {dim(straight.red), dim(straight.green), dim(straight.blue), straight.alpha};
}

/// Averages two channels at a time, each with a spare byte above it for its carry.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  // Shift 0 handles bytes 0 and 2, shift 8 bytes 1 and 3. Four bytes plus the rounding reach at
  // most 1022, so no sum runs into the next lane. The division pushes the upper lane's low bits
  // into the gap, and the mask clears them. Values 10, 11, 11 and 11 give (43 + 2) / 4 = 11.
  const auto meanOfLanes = [&](int shift) {
    constexpr std::uint32_t lanes = 0x00ff00ff;
    constexpr std::uint32_t rounding = 0x00020002;
    const auto of = [&](Pixel pixel) {
      return std::bit_cast<std::uint32_t>(pixel) >> shift & lanes;
    };
    return ((of(a) + of(b) + of(c) + of(d) + rounding) / 4 & lanes) << shift;
  };
  return std::bit_cast<Pixel>(meanOfLanes(0) | meanOfLanes(8));
}

/// The first of the two rows or columns that lie under one of a halved image. An odd length loses
/// its middle one, so that the edges stay where they are.
int firstUnder(int index, int length) {
  return 2 * index + (length % 2 == 1 && length > 1 && 4 * index > length ? 1 : 0);
}

}  // namespace

std::optional<Size> Image::measurePng(const std::string& path) {
  constexpr std::size_t headerLength = pngOpening.size() + 2 * numberLength;
  const auto header = readFile(path, headerLength);
  // The length is checked first, as the two numbers behind the opening are read without further
  // tests.
  if (!header || header->size() < headerLength || !header->starts_with(pngOpening)) return {};

  const std::string_view numbers = std::string_view(*header).substr(pngOpening.size());
  const Size size{leadingLength(numbers), leadingLength(numbers.substr(numberLength))};
  const float area = size.width * size.height;
  // A zero area means that a side is zero. The limit on the sides also refuses long, thin pictures
  // of few pixels.
  if (area == 0 || area > mostPixels || std::max(size.width, size.height) > longestSide) return {};
  return size;
}

std::optional<Image> Image::readPng(const std::string& path) {
  // Refuses bad sizes before the file is read whole and the pixels are allocated.
  if (!measurePng(path)) return {};
  const auto bytes = readFile(path, largestFile);
  if (!bytes) return {};
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes->data(), bytes->size())) return {};
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

  // Decoded in place: fresh memory for a copy can cost as much as the decoding.
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  // The zero stride stands for rows without padding, which is how `pixels_` is laid out.
  if (!png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr)) return {};
  for (Pixel& pixel : image.pixels_) pixel = premultiplied(pixel);
  return image;
}

std::optional<Image> Image::adopt(SDL_Surface* surface) {
  // Takes ownership at once, so the surface is freed on every way out. It may be null.
  Surface source(surface, SDL_FreeSurface);
  if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before `reset` frees the old surface. If it fails, the null result is
    // caught below.
    source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!source || source->w == 0 || source->h == 0) return {};

  Image image(source->w, source->h);
  for (int y = 0; y < image.height_; ++y) {
    // The pitch counts bytes and may include padding, so rows are found by it and not by the
    // width.
    const Pixel* row =
        static_cast<const Pixel*>(source->pixels) + y * (source->pitch / sizeof(Pixel));
    std::transform(row, row + image.width_, &image.at(0, y),
                   [](Pixel straight) { return premultiplied(straight); });
  }
  return image;
}

Image Image::placeholder() {
  constexpr int side = 64;
  constexpr int square = 8;
  // Both colours have full alpha and thus need no premultiplying.
  Image image(side, side, {255, 0, 255, 255});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Squares alternate along both axes: pixel (8, 0) gives 1 + 0 and is dark, (8, 8) gives 2
      // and stays bright.
      if ((x / square + y / square) % 2 == 1) image.at(x, y) = {128, 0, 128, 255};
    }
  }
  return image;
}

bool Image::savePng(const std::string& path) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width_),
                .height = static_cast<png_uint_32>(height_),
                .format = PNG_FORMAT_RGBA};
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = png_image_write_to_stdio(&png, file, 0, pixels_.data(), 0, nullptr);
  // Closing writes out what is still buffered and can fail itself, so it comes first, happens in
  // any case, and counts towards the result.
  return std::fclose(file) == 0 && written;
}

bool Image::opaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 255; });
}

bool Image::blank() const {
  // `premultiplied` turns every pixel of zero alpha into this same value, so colour hidden under
  // full transparency does not count.
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel == Pixel{}; });
}

Image Image::halved() const {
  Image half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
  // A side of one pixel has no second row or column; the step of zero reads the same one twice and
  // stays within the picture.
  const int across = width_ > 1 ? 1 : 0;
  const int down = height_ > 1 ? 1 : 0;
  for (int y = 0; y < half.height_; ++y) {
    const Pixel* upper = &at(0, firstUnder(y, height_));
    const Pixel* lower = upper + down * width_;
    Pixel* row = &half.at(0, y);
    for (int x = 0; x < half.width_; ++x) {
      const int left = firstUnder(x, width_);
      row[x] = mean(upper[left], upper[left + across], lower[left], lower[left + across]);
    }
  }
  return half;
}

}  // namespace engine
