#pragma once

#include "engine/gfx/BitmapFont.h"
#include "engine/ui/Label.h"

namespace engine {

/// A label whose characters are cut from a picture.
class GlyphLabel : public Label {
 public:
  /// Sets the lines closer or wider apart, as a share of the font's own spacing.
  void setLineSpacing(float share);
  /// Sets each line in the middle of the label instead of flush left.
  void centreLines();

  Content content() const override;

 protected:
  /// `file` is what the font was made from.
  GlyphLabel(std::string_view file, std::shared_ptr<const BitmapFont> font);

  Size layOut() override;
  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  std::string file_;
  std::shared_ptr<const BitmapFont> font_;
  std::vector<BitmapFont::PlacedGlyph> glyphs_;
  float lineSpacing_ = 1;
  bool centred_ = false;
};

}  // namespace engine
