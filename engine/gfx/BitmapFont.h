#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {

/// Glyphs on one picture, and the measures by which they are set into lines.
class BitmapFont {
 public:
  /// A glyph's rectangle of the page, and where its lower left corner goes.
  struct PlacedGlyph {
    Rect source;
    Point at;
  };

  struct Layout {
    std::vector<PlacedGlyph> glyphs;
    Size size;
  };

  /// From a text ".fnt" file of the resource folder; nothing if it is damaged.
  static std::optional<BitmapFont> read(std::string_view file);
  /// From a picture of equal cells that show the characters from `first` to `last`.
  static BitmapFont ofCells(TextureRef page, Size cell, char first, char last);
  /// Shows every character as a blot.
  static BitmapFont placeholder(std::string_view name);

  const TextureRef& page() const { return page_; }

  /// Sets a text flush left or centred. A character that the font lacks becomes its "?", if any.
  /// The lines follow each other at `lineSpacing` times their height.
  Layout layOut(std::string_view utf8, float lineSpacing = 1, bool centred = false) const;

 private:
  struct Glyph {
    Rect source;
    Point offset;  ///< Rightwards from the pen, and downwards from the top of the line.
    float advance;
  };

  bool readLine(std::string_view line);
  const Glyph* glyphOf(char32_t character) const;

  TextureRef page_;
  float lineHeight_ = 0;
  std::map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
