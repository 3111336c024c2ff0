/*
 * Loads the sheets it is given and drops them by the same names, whose text must therefore outlive
 * the object.
 */
#include "hud/LoadedSheets.h"

#include <utility>

#include "engine/gfx/Pictures.h"

using namespace engine;

LoadedSheets::LoadedSheets(std::vector<std::string_view> sheets) : sheets_(std::move(sheets)) {
  for (std::string_view sheet : sheets_) pictures().loadSheet(sheet);
}

LoadedSheets::~LoadedSheets() {
  for (std::string_view sheet : sheets_) pictures().dropSheet(sheet);
  pictures().dropUnusedTextures();
}
