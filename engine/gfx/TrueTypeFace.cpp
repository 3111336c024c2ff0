#include "engine/gfx/TrueTypeFace.h"

#include <SDL_ttf.h>

#include "engine/core/BigEndian.h"
#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Image.h"

namespace engine {
namespace {

constexpr std::size_t largestFile = 16 << 20;

/// Texts are measured at this size and scaled, which keeps the rounding to pixels out of it.
constexpr int measuringSize = 256;
constexpr Size placeholderLetter{measuringSize / 2, measuringSize};

/// The rasteriser would open a file that breaks off, and leave letters out without a word.
bool holdsAllItsTables(std::string_view face) {
  constexpr std::size_t tableCountAt = 4;
  constexpr std::size_t directoryAt = 12;
  constexpr std::size_t entryLength = 16;  // A name, a checksum, an offset and a length.
  if (face.size() < directoryAt) return false;

  const std::size_t tables = bigEndianNumber(face.substr(tableCountAt, 2));
  if (face.size() < directoryAt + tables * entryLength) return false;
  for (std::size_t table = 0; table < tables; ++table) {
    const std::string_view entry = face.substr(directoryAt + table * entryLength);
    const std::uint64_t offset = bigEndianNumber(entry.substr(8, 4));
    if (offset + bigEndianNumber(entry.substr(12, 4)) > face.size()) return false;
  }
  return true;
}

}  // namespace

TrueTypeFace::TrueTypeFace(std::string_view file) : file_(file), font_(nullptr, TTF_CloseFont) {
  TTF_Init();
  const std::string own = folders().resource(file);
  if (open(own)) return;
  // A resource folder need not bring the face along, but one that it brings should be whole.
  const bool found = open(SYSTEM_FONT_FOLDER "/" + file_);
  if (!found || readFile(own, 0)) journal().badResource(file);
}

TrueTypeFace::~TrueTypeFace() {
  font_.reset();
  TTF_Quit();
}

Size TrueTypeFace::measure(std::string_view utf8, float fontSize) {
  if (utf8.empty()) return {};
  const std::vector<std::string_view> lines = split(utf8, '\n');
  Size size{0, placeholderLetter.height * lines.size()};
  if (font_) {
    TTF_SetFontSize(font_.get(), measuringSize);
    size.height =
        TTF_FontHeight(font_.get()) + TTF_FontLineSkip(font_.get()) * (lines.size() - 1.f);
  }
  for (const std::string_view line : lines) {
    int width = static_cast<int>(placeholderLetter.width * line.size());
    if (font_) TTF_SizeUTF8(font_.get(), std::string(line).c_str(), &width, nullptr);
    size.width = std::max<float>(size.width, width);
  }
  return {size.width * fontSize / measuringSize, size.height * fontSize / measuringSize};
}

TextureRef TrueTypeFace::rasterise(const std::string& utf8, int fontSize) {
  if (utf8.empty()) return nullptr;
  if (!font_) return std::make_shared<Texture>(file_, measure(utf8, fontSize), Image::placeholder);

  TTF_SetFontSize(font_.get(), fontSize);
  TTF_SetFontWrappedAlign(font_.get(), TTF_WRAPPED_ALIGN_CENTER);
  constexpr SDL_Color white{255, 255, 255, 255};
  constexpr int onlyAtLineBreaks = 0;
  auto image = Image::adopt(
      TTF_RenderUTF8_Blended_Wrapped(font_.get(), utf8.c_str(), white, onlyAtLineBreaks));
  if (!image) return nullptr;
  const Size size{static_cast<float>(image->width()), static_cast<float>(image->height())};
  return std::make_shared<Texture>(file_, size, [letters = std::move(*image)] { return letters; });
}

bool TrueTypeFace::open(const std::string& path) {
  bytes_ = readFile(path, largestFile).value_or("");
  if (!holdsAllItsTables(bytes_)) return false;
  font_.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), bytes_.size()), 1, measuringSize));
  // Full hinting would change the widths from size to size.
  if (font_) TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  return font_ != nullptr;
}

}  // namespace engine
