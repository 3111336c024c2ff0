#include "engine/ui/TrueTypeLabel.h"

#include "engine/gfx/Fonts.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Viewport.h"

namespace engine {
namespace {

/// Letters that are larger than this on screen are magnified instead.
constexpr float mostFontPixels = 256;

/// The nearest point on screen at which four pixels meet.
Point onPixelGrid(Point point) {
  const Rect area = viewport().designArea();
  const float unit = viewport().pixelsPerUnit();
  return {(std::round(area.x + point.x * unit) - area.x) / unit,
          (std::round(area.y + point.y * unit) - area.y) / unit};
}

}  // namespace

TrueTypeLabel::TrueTypeLabel(std::string_view text, std::string_view face, float fontSize)
    : face_(fonts().face(face)), fontSize_(fontSize) {
  setAnchor(anchors::centre);
  setText(text);
}

Size TrueTypeLabel::layOut() {
  raster_ = {};
  return face_.measure(text(), fontSize_);
}

// The letters are rasterised at the nearest whole size and drawn one texel to the pixel, about the
// anchor: stretching them to the label's exact size would blur them.
void TrueTypeLabel::draw(Renderer& renderer, const Transform& toScreen) const {
  const float shownPixels = fontSize_ * length(toScreen.yAxis) * viewport().pixelsPerUnit();
  if (!(shownPixels >= 1)) return;
  const float usedPixels = std::min(shownPixels, mostFontPixels);
  const int fontPixels = static_cast<int>(std::lround(usedPixels));
  if (fontPixels != raster_.fontPixels) {
    raster_ = {fontPixels, face_.rasterise(text(), fontPixels)};
  }
  if (!raster_.letters) return;

  const Size texels = raster_.letters->size();
  const float texel = fontSize_ / usedPixels;
  const Point corner{anchor().x * (size().width - texels.width * texel),
                     anchor().y * (size().height - texels.height * texel)};
  Transform place = toScreen * Transform{{texel, 0}, {0, texel}, corner};
  place.origin = onPixelGrid(place.origin);
  renderer.drawPicture(raster_.letters, {0, 0, texels.width, texels.height}, place,
                       tintOf(color(), opacity()));
}

}  // namespace engine
