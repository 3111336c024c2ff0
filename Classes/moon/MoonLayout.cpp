#include "moon/MoonLayout.h"

#include "moon/MoonState.h"
#include "shell/Design.h"

using namespace engine;

namespace {

// In design units. The moons look alike, but some are larger to the ball and some bouncier.
constexpr MoonPlace gridPlaces[moonCount] = {
    {{4035, 5700}, 10.5f, 1},    {{6035, 5700}, 10.5f, 2},     {{8035, 5700}, 10.5f, 1},
    {{10035, 5700}, 12.5f, 2},   {{4035, 3450}, 10.5f, 0.9f},  {{6035, 3450}, 10.5f, 0.9f},
    {{8035, 3450}, 10.5f, 0.9f}, {{10035, 3450}, 10.5f, 0.9f}, {{4035, 1200}, 10.5f, 0.9f},
    {{6035, 1200}, 10.5f, 0.9f}, {{8035, 1200}, 12.5f, 2},     {{10035, 1200}, 10.5f, 1},
};
constexpr float gridMoonSize = 10;

// The ring is not fitted to the window's height, so it is round on every screen.
constexpr Point ringCentre{6035, 3050};
constexpr float ringRadius = 2250;
constexpr float half = ringRadius / 2;
constexpr float most = 1948.5571f;  // The radius times the sine of 60 degrees.
constexpr Point ringHours[] = {
    {0, ringRadius},  {half, most},  {most, half},     {ringRadius, 0},
    {most, -half},    {half, -most}, {0, -ringRadius}, {-half, -most},
    {-ringRadius, 0}, {-most, half}, {-half, most},
};
constexpr Point ringGap{-most, -half};
constexpr Point gapToInMarker{-1000, 0};
constexpr float ringMoonRadius = 12.5f;
constexpr float ringMoonRestitution = 2;
constexpr float ringMoonSize = 12;

}  // namespace

MoonLayout MoonLayout::grid() {
  MoonLayout layout{.rules = MoonChain::Rules::putOut, .size = gridMoonSize};
  for (const auto& [at, radius, restitution] : gridPlaces) {
    layout.places.push_back({design::point(at), radius, restitution});
  }
  return layout;
}

MoonLayout MoonLayout::ring() {
  MoonLayout layout{.rules = MoonChain::Rules::switchOver,
                    .size = ringMoonSize,
                    .inMarker = design::point(ringCentre + ringGap + gapToInMarker)};
  for (const Point hour : ringHours) {
    layout.places.push_back({ringCentre + hour, ringMoonRadius, ringMoonRestitution});
  }
  return layout;
}

MoonLayout MoonLayout::ofMode() { return isMoonStar2() ? ring() : grid(); }
