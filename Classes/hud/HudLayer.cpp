/*
 * Holds what the modes' HUD layers share: the town's sheet list, the sky-coloured root, the score
 * label and the way out.
 */
#include "hud/HudLayer.h"

#include "engine/scene/Director.h"
#include "hud/Banners.h"
#include "hud/NearTiles.h"

using namespace engine;

std::vector<std::string_view> townSheets() {
  return {"BD3_CAR1-hd.plist", "CAR2-hd.plist",  "CAR3-hd.plist",
          "flag-hd.plist",     "grass-hd.plist", NearTiles::skylineSheet};
}

HudLayer::HudLayer(Color sky, std::vector<std::string_view> sheets)
    : LoadedSheets(std::move(sheets)), ColorLayer(sky) {}

Label& HudLayer::addScoreLabel(Slot slot) {
  return banners::add(
      *this, {.at = {240, 275}, .anchor = anchors::bottom, .size = 0.7f, .slot = slot}, "0");
}

void HudLayer::leave() {
  // Resuming comes first, so the scene below does not return to a paused engine.
  director().resume();
  director().popScene();
}
