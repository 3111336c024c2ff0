/*
 * Reads a font description line by line into a glyph table, or builds that table from a row of
 * equal cells, and sets text with it. Parsing collects failures in `Fields`: a bad value becomes
 * zero and clears a flag, `readLine` reports that flag, and `read` then gives up the whole font.
 * Layout has y pointing upwards with the origin at the lower left of the text block, while the
 * font's own offsets count downwards.
 */
#include "engine/gfx/BitmapFont.h"

#include <charconv>

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Pictures.h"

namespace engine {
namespace {

constexpr std::size_t largestFile = 1 << 20;
// Below 2^24, so a float holds every whole number up to here exactly, and the casts to character
// codes and counts stay in range.
constexpr float largestNumber = 0x10ffff;  // The last character.
constexpr char32_t substitute = '?';

/// One line of a font file: `kind name=value name="value" ...`.
class Fields {
 public:
  explicit Fields(std::string_view line) : line_(line) {}

  // Compares the whole first word, so "chars" is not taken for "char".
  bool isOfKind(std::string_view kind) const { return line_.substr(0, line_.find(' ')) == kind; }
  /// Whether all that was asked for was there.
  bool sound() const { return sound_; }

  std::string_view text(std::string_view name) {
    const std::string_view rest = after(name);
    // The search starts at 1 to skip the opening quote.
    const std::size_t end = rest.find('"', 1);
    if (!rest.starts_with('"') || end == rest.npos) return fail<std::string_view>();
    return rest.substr(1, end - 1);
  }

  float number(std::string_view name) {
    const std::string_view rest = after(name);
    // Stays NAN if nothing can be parsed, and every comparison with NAN is false, so a missing or
    // malformed number ends in `fail`.
    float value = NAN;
    std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return std::abs(value) <= largestNumber ? value : fail<float>();
  }

  float unsignedNumber(std::string_view name) {
    const float value = number(name);
    return value >= 0 ? value : fail<float>();
  }

 private:
  std::string_view after(std::string_view name) const {
    // The leading space and the equals sign make the name match whole: "x" finds neither
    // "xoffset=" nor "max=".
    const std::string opening = ' ' + std::string(name) + '=';
    const std::size_t at = line_.find(opening);
    return line_.substr(at == line_.npos ? line_.size() : at + opening.size());
  }

  template <class T>
  T fail() {
    sound_ = false;
    return {};
  }

  std::string_view line_;
  bool sound_ = true;
};

}  // namespace

std::optional<BitmapFont> BitmapFont::read(std::string_view file) {
  // Asks for one byte more than is allowed, so that an oversized file shows by its length instead
  // of passing as a complete one.
  const auto contents = readFile(folders().resource(file), largestFile + 1);
  if (!contents || contents->size() > largestFile) return {};

  BitmapFont font;
  // Starts at one so that a file without a "chars" line still needs a glyph.
  std::size_t announcedGlyphs = 1;
  for (const std::string_view line : split(*contents, '\n')) {
    if (!font.readLine(line)) return {};
    if (Fields fields(line); fields.isOfKind("chars")) {
      announcedGlyphs = static_cast<std::size_t>(fields.unsignedNumber("count"));
    }
  }
  // A file cut short has fewer glyphs than it announced. Repeated ids share one entry and so count
  // once.
  if (!font.page_ || font.lineHeight_ == 0 || font.glyphs_.size() < announcedGlyphs) return {};
  return font;
}

BitmapFont BitmapFont::ofCells(TextureRef page, Size cell, char first, char last) {
  BitmapFont font;
  font.lineHeight_ = cell.height;
  // An `int` index can pass the end even when `last` is the highest `char`.
  for (int index = 0; index <= last - first; ++index) {
    font.glyphs_[first + index] = {.source = {cell.width * index, 0, cell.width, cell.height},
                                   .advance = cell.width};
  }
  font.page_ = std::move(page);
  return font;
}

BitmapFont BitmapFont::placeholder(std::string_view name) {
  constexpr Size blot{32, 64};
  return ofCells(placeholderTexture(name), blot, substitute, substitute);
}

BitmapFont::Layout BitmapFont::layOut(std::string_view utf8, float lineSpacing,
                                      bool centred) const {
  if (utf8.empty()) return {};
  const float lineStep = lineHeight_ * lineSpacing;
  // Only line breaks add `lineStep`: with height 20 and spacing 1.5, two lines measure 20 + 30 =
  // 50, and their tops lie at 50 and 20.
  Layout layout{.size = {0, lineHeight_ + lineStep * std::ranges::count(utf8, '\n')}};
  Point pen{0, layout.size.height};
  std::vector<float> lineWidths{0};
  std::vector<std::size_t> lineOfGlyph;
  for (const Character& character : characters(utf8)) {
    if (character.code == '\n') {
      pen = {0, pen.y - lineStep};
      lineWidths.push_back(0);
    } else if (const Glyph* glyph = glyphOf(character.code)) {
      // Turns the downward offset into the glyph's lower edge: on a line whose top is 50, an
      // offset of 4 and a height of 10 put it at 36.
      const Point corner{glyph->offset.x, -glyph->offset.y - glyph->source.height};
      layout.glyphs.push_back({glyph->source, pen + corner});
      pen.x += glyph->advance;
      lineWidths.back() = pen.x;
      // Remembers the line, because centring needs the widest line, which is known only after the
      // last character.
      lineOfGlyph.push_back(lineWidths.size() - 1);
    }
  }
  layout.size.width = std::ranges::max(lineWidths);
  for (std::size_t index = 0; centred && index < layout.glyphs.size(); ++index) {
    layout.glyphs[index].at.x += (layout.size.width - lineWidths[lineOfGlyph[index]]) / 2;
  }
  return layout;
}

bool BitmapFont::readLine(std::string_view line) {
  Fields fields(line);
  if (fields.isOfKind("common")) {
    lineHeight_ = fields.unsignedNumber("lineHeight");
  } else if (fields.isOfKind("page")) {
    const std::string_view picture = fields.text("file");
    // A second page is refused, since a glyph does not record which page it lies on.
    if (page_ || !fields.sound()) return false;
    page_ = pictures().texture(picture);
  } else if (fields.isOfKind("char")) {
    glyphs_[static_cast<char32_t>(fields.unsignedNumber("id"))] = {
        {fields.unsignedNumber("x"), fields.unsignedNumber("y"), fields.unsignedNumber("width"),
         fields.unsignedNumber("height")},
        {fields.number("xoffset"), fields.number("yoffset")},
        fields.number("xadvance")};
  }
  return fields.sound();
}

const BitmapFont::Glyph* BitmapFont::glyphOf(char32_t character) const {
  auto found = glyphs_.find(character);
  // If the substitute is lacking too, the null answer makes `layOut` drop the character without
  // moving the pen.
  if (found == glyphs_.end()) found = glyphs_.find(substitute);
  return found != glyphs_.end() ? &found->second : nullptr;
}

}  // namespace engine
