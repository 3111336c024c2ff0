#include "moon/BackGroundMoon1.h"

#include "moon/MoonState.h"
#include "shell/Widgets.h"

namespace {

NearTiles::Kinds hills() {
  return {widgets::wholePicture("moonstar_bg2-1.png"), widgets::wholePicture("moonstar_bg2-2.png"),
          widgets::wholePicture("moonstar_bg2-3.png")};
}

}  // namespace

BackGroundMoon1::BackGroundMoon1()
    : NearTiles({.kinds = isMoonStar2() ? hills() : skyline(),
                 .tint = isMoonStar2() ? engine::colors::white : nightTint,
                 .motion = {.returnsHome = false}}) {}
