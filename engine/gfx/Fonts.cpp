/*
 * Looks fonts up by name and loads them on first use. Callers share a loaded bitmap font, and all
 * face names lead to one `TrueTypeFace`.
 */
#include "engine/gfx/Fonts.h"

#include "engine/core/Journal.h"
#include "engine/gfx/BitmapFont.h"
#include "engine/gfx/TrueTypeFace.h"

namespace engine {
namespace {

constexpr std::string_view sansFile = "LiberationSans-Regular.ttf";
constexpr std::string_view sansNames[] = {"arial", "ArialMT", "Helvetica"};

}  // namespace

// Defined here because destroying `sans_` needs the complete `TrueTypeFace`, which the header only
// declares.
Fonts::Fonts() = default;
Fonts::~Fonts() = default;

std::shared_ptr<const BitmapFont> Fonts::bitmapFont(std::string_view file) {
  if (const auto known = bitmapFonts_.find(file); known != bitmapFonts_.end()) return known->second;
  auto font = BitmapFont::read(file);
  if (!font) {
    journal().badResource(file);
    font = BitmapFont::placeholder(file);
  }
  // A placeholder is stored as well, so a bad file is read and reported once.
  return bitmapFonts_[std::string(file)] = std::make_shared<const BitmapFont>(std::move(*font));
}

TrueTypeFace& Fonts::face(std::string_view name) {
  // An unknown name is reported at each call, yet still gets the face.
  if (std::ranges::count(sansNames, name) == 0) journal().badResource(name);
  if (!sans_) sans_ = std::make_unique<TrueTypeFace>(sansFile);
  return *sans_;
}

}  // namespace engine
