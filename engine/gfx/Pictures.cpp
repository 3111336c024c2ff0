/*
 * Looks up pictures by file and frames by name, and keeps what it has loaded in maps, so that
 * asking again reads nothing. A texture is made from the PNG header and the file's listed density;
 * its texels are read only when it is painted. Each sheet holds a reference to its texture, so the
 * sheet must be dropped before that texture can be forgotten.
 */
#include "engine/gfx/Pictures.h"

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"
#include "engine/core/PropertyList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view densitiesFile = "densities.plist";
constexpr float lowestDensity = 1.f / 64;
constexpr float highestDensity = 64;

/// A picture is a whole number of texels wide, so a fractional density misses its nominal size by
/// up to one of them.
float nominalLength(float texels, float density) {
  // At density 1.5, 152 texels give 101.33, rounded to 101; that would need 151.5 texels, less
  // than one off, so 101 is taken. At density 4, 10 texels give 2.5, rounded to 3; that would need
  // 12, so 2.5 stays.
  const float whole = std::round(texels / density);
  return whole > 0 && std::abs(whole * density - texels) < 1 ? whole : texels / density;
}

std::optional<Rect> frameRect(const PropertyList& frame, Size sheet) {
  // An entry that is missing or no number becomes -1, which fails the checks below.
  const auto number = [&](std::string_view key) { return frame[key].number().value_or(-1); };
  const Rect rect{number("x"), number("y"), number("width"), number("height")};
  // The sheet's nominal size may have been rounded, so a frame may reach one pixel past its edge.
  constexpr float slack = 1;
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.right() <= sheet.width + slack &&
                      rect.top() <= sheet.height + slack;
  return inside && rect.width >= 1 && rect.height >= 1 ? std::optional(rect) : std::nullopt;
}

Frame allOf(const TextureRef& texture) {
  return {texture, {0, 0, texture->size().width, texture->size().height}, texture->name()};
}

}  // namespace

Pictures::Pictures() {
  const std::string path = folders().resource(densitiesFile);
  const auto list = PropertyList::read(path);
  if (!list) {
    // A list that is absent is no fault; only one that is there but cannot be parsed is logged.
    if (readFile(path, 0)) journal().badResource(densitiesFile);
    return;
  }
  for (const auto& [file, value] : list->entries()) {
    const float density = value.number().value_or(0);
    if (density >= lowestDensity && density <= highestDensity) {
      densities_.emplace(file, density);
    } else {
      journal().badResource(densitiesFile);
    }
  }
}

TextureRef Pictures::texture(std::string_view file) {
  if (const auto known = textures_.find(file); known != textures_.end()) return known->second;
  // A placeholder is kept like any other texture, so a broken file is not tried and logged at
  // every request.
  return textures_.emplace(file, loadTexture(std::string(file))).first->second;
}

Frame Pictures::whole(std::string_view file) { return allOf(texture(file)); }

void Pictures::loadSheet(std::string_view file) {
  if (sheets_.contains(file)) return;
  if (auto sheet = readSheet(file)) {
    sheets_.emplace(file, std::move(*sheet));
  } else {
    journal().badResource(file);
  }
}

void Pictures::dropSheet(std::string_view file) { sheets_.erase(std::string(file)); }

Frame Pictures::frame(std::string_view name) {
  // Sheets are searched in the order of their file names, so the first one wins if two share a
  // frame name.
  for (const auto& [file, sheet] : sheets_) {
    const auto found = sheet.frames.find(name);
    if (found != sheet.frames.end()) return {sheet.texture, found->second, found->first};
  }
  journal().badResource(name);
  return allOf(placeholderTexture(name));
}

void Pictures::dropUnusedTextures() {
  // A count of one is the map's own reference.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Pictures::preloadInto(Renderer& renderer) const {
  for (const auto& [file, texture] : textures_) renderer.preload(texture);
}

TextureRef Pictures::loadTexture(const std::string& file) const {
  const std::string path = folders().resource(file);
  const auto texels = Image::measurePng(path);
  if (!texels) {
    journal().badResource(file);
    return placeholderTexture(file);
  }
  const auto listed = densities_.find(file);
  const float density = listed != densities_.end() ? listed->second : 1;
  const Size size{nominalLength(texels->width, density), nominalLength(texels->height, density)};
  // The path is worked out now and copied into the painter, which may not ask the folders service
  // from its thread.
  return std::make_shared<Texture>(file, size, [path] { return Image::readPng(path); });
}

std::optional<Pictures::Sheet> Pictures::readSheet(std::string_view file) {
  const auto list = PropertyList::read(folders().resource(file));
  if (!list) return {};
  const auto picture = (*list)["texture"].text();
  const PropertyList::Dictionary& frames = (*list)["frames"].entries();
  if (!picture || frames.empty()) return {};

  Sheet sheet{texture(*picture)};
  for (const auto& [name, frame] : frames) {
    // A bad frame is logged and left out, while the sheet's other frames remain usable.
    if (const auto rect = frameRect(frame, sheet.texture->size())) {
      sheet.frames.emplace(name, *rect);
    } else {
      journal().badResource(file);
    }
  }
  return sheet;
}

}  // namespace engine
