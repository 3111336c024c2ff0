#pragma once

#include "engine/gfx/Fonts.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/OffscreenContext.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Viewport.h"
#include "support/ResourceFixture.h"

namespace engine {

inline void PrintTo(Pixel pixel, std::ostream* out) {
  *out << +pixel.red << ',' << +pixel.green << ',' << +pixel.blue << ',' << +pixel.alpha;
}

}  // namespace engine

MATCHER_P(IsAbout, wanted, "") {
  return std::abs(arg.red - wanted.red) <= 2 && std::abs(arg.green - wanted.green) <= 2 &&
         std::abs(arg.blue - wanted.blue) <= 2;
}

/// Draws frames and reads them back. There is no OpenGL context until the first one is drawn.
class CanvasFixture : public ResourceFixture {
 protected:
  static constexpr engine::Pixel black{0, 0, 0, 255};
  static constexpr engine::Pixel white{255, 255, 255, 255};
  static constexpr engine::Pixel red{255, 0, 0, 255};
  static constexpr engine::Pixel green{0, 255, 0, 255};
  static constexpr engine::Pixel blue{0, 0, 255, 255};
  static constexpr engine::Pixel placeholder{255, 0, 255, 255};

  /// A picture of four squares: red and green above, blue and white below.
  void writeQuarters(std::string_view name, int side) const {
    constexpr engine::Pixel quarters[2][2] = {{red, green}, {blue, white}};
    engine::Image image(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) image.at(x, y) = quarters[2 * y / side][2 * x / side];
    }
    image.savePng(path(name));
  }

  /// Returns the number of draw calls.
  int render(const std::function<void()>& drawing) {
    const engine::Size size = viewport_.frameSize();
    if (!context_) context_ = engine::OffscreenContext::create(size.width, size.height);
    renderer_.beginFrame();
    drawing();
    const int drawCalls = renderer_.endFrame();
    frame_ = renderer_.capture();
    return drawCalls;
  }

  /// Of the last frame, counted from its lower left corner.
  engine::Pixel pixel(int x, int y) const { return frame_.at(x, frame_.height() - 1 - y); }

  /// The box around the pixels of the last frame that are not black.
  engine::Rect inkBox() const {
    int left = frame_.width(), bottom = frame_.height(), right = 0, top = 0;
    for (int y = 0; y < frame_.height(); ++y) {
      for (int x = 0; x < frame_.width(); ++x) {
        if (pixel(x, y) == black) continue;
        left = std::min(left, x);
        bottom = std::min(bottom, y);
        right = std::max(right, x + 1);
        top = y + 1;
      }
    }
    if (top == 0) return {};
    return {float(left), float(bottom), float(right - left), float(top - bottom)};
  }

  std::unique_ptr<engine::OffscreenContext> context_;
  engine::Viewport viewport_{{200, 100}};
  engine::Renderer renderer_;
  std::optional<engine::Pictures> pictures_{std::in_place};
  engine::Fonts fonts_;
  engine::Image frame_{1, 1};
};
