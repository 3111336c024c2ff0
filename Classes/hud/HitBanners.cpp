/*
 * Translates a hit's result code into banners added as children of this node. Home runs and bunts
 * get one pulsing text; a plain landing gets its distance in feet and, if it went far enough,
 * further lines. Showing does not remove earlier banners, so `clear` has to come between two hits
 * or their texts overlap.
 */
#include "hud/HitBanners.h"

#include <fmt/core.h>

#include "hud/Banners.h"
#include "hud/FlightScore.h"

using namespace engine;

namespace {

constexpr Slot hitSlot{7, 8};
constexpr Slot longHitSlot{7, 38};
constexpr Slot longHitSecondSlot{7, 39};

constexpr Point headline{250, 230};

constexpr banners::Style feetStyle{
    .at = {260, 160}, .anchor = anchors::bottom, .size = 0.6f, .slot = hitSlot};
constexpr banners::Style outOfParkStyle{.at = {240, 250}, .size = 0.8f, .slot = longHitSlot};
constexpr banners::Style awesomeStyle{.at = {240, 210}, .slot = longHitSecondSlot};
constexpr banners::Style buntStyle{.at = headline, .slot = hitSlot};

void shout(Node& parent, const banners::Style& style, std::string_view text) {
  banners::add(parent, style, text).run(banners::pulse());
}

}  // namespace

void HitBanners::show(HitResultCode code, float distance) {
  // Built on each call because its height comes from the settings, unlike the constant styles
  // above.
  const banners::Style homeRunStyle{
      .at = {headline.x, settings_.homeRunY}, .anchor = anchors::bottom, .slot = hitSlot};
  switch (code) {
    case HitResultCode::landed: return showLanding(distance);
    case HitResultCode::homeRun: return shout(*this, homeRunStyle, "HOME RUN");
    case HitResultCode::niceHomeRun: return shout(*this, homeRunStyle, "NICE HOME RUN");
    case HitResultCode::buntOuterZone: return shout(*this, buntStyle, "good");
    case HitResultCode::buntMiddleZone: return shout(*this, buntStyle, "very good!!");
    case HitResultCode::buntCentreZone: return shout(*this, buntStyle, "awesome!!");
  }
}

void HitBanners::showLanding(float distance) {
  const std::optional<Limit>& limit = settings_.limit;
  // Reaching the limit exactly counts as stopped, and takes precedence over the park length.
  // Without a limit, a landing at exactly 4000 shows only its feet.
  const bool stopped = limit && distance >= limit->distance;
  banners::add(*this, feetStyle, fmt::format(" {} ft", stopped ? limit->feet : feetOf(distance)));

  if (stopped) {
    shout(*this, {.at = headline, .size = limit->size, .slot = longHitSlot}, limit->text);
  } else if (distance > parkLength) {
    shout(*this, outOfParkStyle, "out of the park");
    shout(*this, awesomeStyle, "awesome home run");
  }
}
