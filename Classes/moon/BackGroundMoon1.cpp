/*
 * Picks the tiles and the tint of the near background by mode: untinted hills, or the skyline in
 * its night tint. The choice is made once, in the constructor, so the mode must be set before the
 * layer is built.
 */
#include "moon/BackGroundMoon1.h"

#include "engine/gfx/Pictures.h"
#include "moon/MoonState.h"

using namespace engine;

namespace {

NearTiles::Kinds hills() {
  return {pictures().whole("moonstar_bg2-1.png"), pictures().whole("moonstar_bg2-2.png"),
          pictures().whole("moonstar_bg2-3.png")};
}

}  // namespace

BackGroundMoon1::BackGroundMoon1()
    : NearTiles({.kinds = isMoonStar2() ? hills() : skyline(),
                 .tint = isMoonStar2() ? engine::colors::white : nightTint,
                 .motion = {.returnsHome = false},
                 .baseTags = {-1, -1, -1}}) {}
