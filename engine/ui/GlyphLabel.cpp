/*
 * Turns the text into glyphs placed relative to the label and keeps them, so that drawing only
 * walks the stored list and measures nothing.
 */
#include "engine/ui/GlyphLabel.h"

#include "engine/gfx/Renderer.h"

namespace engine {

GlyphLabel::GlyphLabel(std::string_view file, std::shared_ptr<const BitmapFont> font)
    : file_(file), font_(std::move(font)) {}

void GlyphLabel::setLineSpacing(float share) {
  lineSpacing_ = share;
  // The spacing can change the height, so the size is set along with the glyphs.
  setSize(layOut());
}

void GlyphLabel::centreLines() {
  centred_ = true;
  layOut();
}

Content GlyphLabel::content() const { return {.picture = file_, .text = text()}; }

Size GlyphLabel::layOut() {
  BitmapFont::Layout layout = font_->layOut(text(), lineSpacing_, centred_);
  glyphs_ = std::move(layout.glyphs);
  return layout.size;
}

void GlyphLabel::draw(Renderer& renderer, const Transform& toScreen) const {
  // One tint serves the whole text.
  const Tint tint = tintOf(color(), opacity());
  for (const auto& [source, at] : glyphs_) {
    renderer.drawPicture(font_->page(), source, toScreen * Transform{.origin = at}, tint);
  }
}

}  // namespace engine
