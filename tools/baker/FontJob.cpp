/*
 * Bakes a font from its XML settings into one page of glyph pictures and a text list that says
 * where each glyph lies. Building the job reads the metrics and draws each character, since the
 * drawings are part of the ingredients, while rendering waits for the bake. There a glyph is
 * rendered on a roomy canvas, cut down to its ink, packed, pasted onto the page and listed. Boxes,
 * tops and advances stay in nominal units; only the pictures are in texels, larger by the density.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "baker/Jobs.h"
#include "baker/Packing.h"

namespace baker {
namespace {

/// Printable ASCII but the space, and the accented letters that a player's name may have.
constexpr std::pair<char32_t, char32_t> characterRanges[] = {{U'!', U'~'}, {U'À', U'ÿ'}};
constexpr int padding = 4;

struct Font {
  std::string name;
  double density;
  int lineHeight;
  int base;
  int space;
  // Taken off a glyph's width to give its advance, so a larger value sets the letters closer
  // together.
  int overlap;
  std::map<char32_t, Drawing> drawings;

  std::string pageName() const { return name + ".png"; }
  std::string listName() const { return name + ".fnt"; }
};

struct Glyph {
  char32_t character;
  Image image;
  Box box;
  // Measured from the top of the line, so it is negative for a glyph that rises above the line.
  int top;
  int advance;
};

/// For the characters below 0x800, which take two bytes at most.
std::string utf8Of(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  // The shift binds tighter than the or. U+00E9 gives 0xc0 | 3 = 0xc3, then 0x80 | 0x29 = 0xa9.
  return {static_cast<char>(0xc0 | character >> 6), static_cast<char>(0x80 | (character & 0x3f))};
}

/// Glyphs are drawn in the middle of a square of two line heights, so that none is cut off.
int marginOf(const Font& font) { return font.lineHeight / 2; }

Element canvasFor(char32_t character, const Font& font, const Element& settings,
                  const Path& source) {
  const Element* chosen = nullptr;
  for (const Element& glyph : settings.children) {
    if (glyph.name != "glyph") continue;
    const std::string* only = glyph.find("for");
    // The last glyph whose "for" matches wins. One without "for" serves as the fallback and is
    // taken only while nothing is chosen, so it never displaces a match.
    if (only ? *only == utf8Of(character) : !chosen) chosen = &glyph;
  }
  if (!chosen) fail(source, fmt::format("no glyph draws \"{}\"", utf8Of(character)));
  const std::string side = std::to_string(2 * font.lineHeight);
  // Puts x = 0 in the middle and y = 0 on the base line. With a line height of 40 and a base of 30
  // this is "-40 -50 80 80": the line starts 20 below the canvas top, and y = 0 lies 30 below
  // that.
  const std::string viewBox =
      fmt::format("{} {} {} {}", -font.lineHeight, -font.base - marginOf(font), side, side);
  return {.name = "svg",
          .attributes = {{"width", side}, {"height", side}, {"viewBox", viewBox}},
          .children = chosen->children};
}

Glyph cutOut(char32_t character, const Font& font) {
  const Image canvas = font.drawings.at(character).render(font.density);
  const Box ink = canvas.ink();
  // Rounds down, which the extra units below make up for.
  const auto nominal = [&](int texels) { return static_cast<int>(texels / font.density); };
  const auto texels = [&](int length) { return toTexels(length, font.density); };
  // One clear pixel is kept beyond the ink, where filtering can fade the outline out.
  const int top = nominal(ink.y) - 1;
  // At density 2, ink from texel 41 to 71 gives a top of 19 and a height of 35 + 2 - 19 = 18,
  // which is texels 38 to 74. A drawing without ink becomes a blank box of 2 by 3.
  const Box box{.width = nominal(ink.width) + 2, .height = nominal(ink.bottom()) + 2 - top};
  // Centres the ink in the box, whose width in texels is mostly more than the ink needs.
  const int left = ink.x - (texels(box.width) - ink.width) / 2;
  return {.character = character,
          .image = canvas.cut({left, texels(top), texels(box.width), texels(box.height)}),
          .box = box,
          .top = top - marginOf(font),
          .advance = box.width - font.overlap};
}

// Gives the digits one shared advance, so that a changing number keeps its width. Boxes and
// pictures stay as they are, because charLine centres each glyph in its advance.
void evenOutDigits(std::vector<Glyph>& glyphs) {
  int widest = 0;
  for (const Glyph& glyph : glyphs) {
    // std::isdigit is defined only for values that fit an unsigned char. The character ranges end
    // at U+00FF, and a wider range would need another test here.
    if (std::isdigit(glyph.character)) widest = std::max(widest, glyph.advance);
  }
  for (Glyph& glyph : glyphs) {
    if (std::isdigit(glyph.character)) glyph.advance = widest;
  }
}

// The x offset is negative where glyphs overlap: a width of 12 and an advance of 10 give -1. A
// digit 8 wide with an advance of 10 gets 1.
std::string charLine(char32_t character, const Box& box, int top, int advance) {
  return fmt::format(
      "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
      static_cast<int>(character), box.x, box.y, box.width, box.height, (advance - box.width) / 2,
      top, advance);
}

std::string describe(const Font& font, const std::vector<Glyph>& glyphs, const Box& page) {
  std::string text = fmt::format(
      "info face=\"{}\" size={}\ncommon lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
      "page id=0 file=\"{}\"\n",
      font.name, font.lineHeight, font.lineHeight, font.base, page.width, page.height,
      font.pageName());
  text += fmt::format("chars count={}\n", glyphs.size() + 1);  // With the space.
  // An empty box draws nothing, so the space only moves the pen on.
  text += charLine(' ', {}, 0, font.space);
  for (const Glyph& glyph : glyphs) {
    text += charLine(glyph.character, glyph.box, glyph.top, glyph.advance);
  }
  return text;
}

void bake(const Font& font, const Path& source, const Path& folder) {
  std::vector<Glyph> glyphs;
  for (const auto& [character, drawing] : font.drawings) glyphs.push_back(cutOut(character, font));
  evenOutDigits(glyphs);

  // These point into `glyphs`, which must not grow or be reordered from here on. pack writes the
  // positions through them.
  std::vector<Box*> boxes;
  for (Glyph& glyph : glyphs) boxes.push_back(&glyph.box);
  if (!pack(boxes, padding)) fail(source, "the glyphs do not fit on a page");
  const Box extent = extentOf(boxes, padding);
  // Can be checked only now, because the page's size follows from the rendered ink.
  checkTextureSize(extent.width, extent.height, font.density, source);

  const auto texels = [&](int nominal) { return toTexels(nominal, font.density); };
  Image page(texels(extent.width), texels(extent.height));
  for (const Glyph& glyph : glyphs) {
    page.paste(glyph.image, texels(glyph.box.x), texels(glyph.box.y));
  }
  // Done once on the whole page, after pasting, so that colour also spreads into the gaps between
  // glyphs.
  page.bleed();
  page.writePng(folder / font.pageName());
  writeFile(folder / font.listName(), describe(font, glyphs, extent));
}

}  // namespace

Job fontJob(Studio& studio, const Path& source) {
  const Element settings = Element::read(source);
  const auto metric = [&](const char* name) {
    // Drops any fraction, so 32.7 becomes 32.
    return static_cast<int>(numberOf(settings, name, source));
  };
  Font font{.name = source.stem().string(),
            .density = numberOf(settings, "density", source),
            .lineHeight = metric("line-height"),
            .base = metric("base"),
            .space = metric("space"),
            .overlap = metric("overlap")};
  // The settings come first because a change of density or of a metric need not show in the
  // drawings.
  std::string ingredients = settings.toXml();
  for (const auto& [first, last] : characterRanges) {
    // `last` is included. A character that no glyph element draws fails the font here, before
    // anything is baked.
    for (char32_t character = first; character <= last; ++character) {
      const Drawing drawing = studio.draw(source, canvasFor(character, font, settings, source),
                                          {{"character", utf8Of(character)}});
      ingredients += drawing.root().toXml();
      font.drawings.emplace(character, drawing);
    }
  }
  return {.source = source,
          .outputs = {{font.listName()}, {font.pageName(), font.density}},
          .ingredients = ingredients,
          .bake = [=](const Path& folder) { bake(font, source, folder); }};
}

}  // namespace baker
