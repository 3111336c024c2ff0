#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/gfx/Texture.h"

namespace engine {

class Device;
class Image;
struct Batch;

/// How drawn colours mix with those beneath. Texels are premultiplied by their alpha.
struct Blend {
  enum class Factor { one, sourceAlpha, oneMinusSourceAlpha };

  Factor source = Factor::one;
  Factor destination = Factor::oneMinusSourceAlpha;

  friend constexpr bool operator==(Blend, Blend) = default;
};

inline constexpr Blend additiveBlend{Blend::Factor::one, Blend::Factor::one};

/// What each texel is multiplied by: red, green, blue and alpha, 255 leaving it as it is.
using Tint = std::array<std::uint8_t, 4>;

/// The tint that shows a picture in a colour at an opacity under the default blending.
constexpr Tint tintOf(Color color, std::uint8_t opacity) {
  const auto dim = [=](int channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
  return {dim(color.red), dim(color.green), dim(color.blue), opacity};
}

/// A corner of a triangle strip; `inPicture` runs from (0, 0) top left to (1, 1) bottom right.
struct StripPoint {
  Point at;
  Point inPicture;
};

/// Draws in design units into the host's current OpenGL ES 2 context, which it needs only from the
/// first frame on. Neighbours with the same texture and blending become one draw call, and
/// so do others that have nothing in their way.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Clears the frame and clips to the design area.
  void beginFrame();
  /// Draws what is still waiting and returns the number of draw calls of the frame.
  int endFrame();
  /// The pixels of the frame that has just been drawn.
  Image capture() const;

  /// The host has made a new context: everything is sent to it afresh as it is needed.
  void contextLost();
  /// Readies a texture ahead of its first use, a step with each frame that ends with this call.
  void preload(const TextureRef& texture);

  /// Draws `source` of the texture over the rectangle from (0, 0) to its size, carried by `place`.
  void drawPicture(const TextureRef& texture, const Rect& source, const Transform& place, Tint tint,
                   Blend blend = {});
  void drawPlain(Size size, const Transform& place, Tint tint);
  void drawStrip(const TextureRef& texture, std::span<const StripPoint> points,
                 const Transform& place, Tint tint);

  /// Narrows drawing to a box on screen until the matching `popClip`.
  void pushClip(const Rect& box);
  void popClip();

 private:
  Batch& continueBatch(const TextureRef& texture, Blend blend, Tint tint);
  void flush();
  void applyClip();

  std::unique_ptr<Device> device_;
  std::vector<Batch> batches_;
  TextureRef white_;
  std::vector<Rect> clips_;
  int drawCalls_ = 0;
};

}  // namespace engine
