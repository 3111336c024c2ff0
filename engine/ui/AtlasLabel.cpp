/*
 * Builds a bitmap font from equal cells running from the first character to '9' and shows the text
 * in it.
 */
#include "engine/ui/AtlasLabel.h"

#include "engine/gfx/Pictures.h"

namespace engine {

AtlasLabel::AtlasLabel(std::string_view text, std::string_view file, Size cell, char firstCharacter)
    : GlyphLabel(file, std::make_shared<const BitmapFont>(BitmapFont::ofCells(
                           pictures().texture(file), cell, firstCharacter, '9'))) {
  setText(text);
}

}  // namespace engine
