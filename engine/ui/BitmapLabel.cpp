/*
 * Fetches the named bitmap font for GlyphLabel, then centres the anchor and sets the text.
 */
#include "engine/ui/BitmapLabel.h"

#include "engine/gfx/Fonts.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : GlyphLabel(fontFile, fonts().bitmapFont(fontFile)) {
  setAnchor(anchors::centre);
  setText(text);
}

}  // namespace engine
