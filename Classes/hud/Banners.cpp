/*
 * Places the HUD's texts and builds the actions that move them. The functions that return an
 * action start nothing; the caller runs it on a node, while `glow` and the announcements run
 * theirs at once. `goOut` and `goOver` both go through `announce`, which puts the pulse, the hold,
 * the removal and the callback into one sequence, so the game goes on only when the text has gone.
 */
#include "hud/Banners.h"

#include <cmath>
#include <utility>

#include "engine/scene/ColorLayer.h"
#include "shell/Design.h"
#include "shell/Widgets.h"

using namespace engine;

namespace banners {
namespace {

constexpr Slot dimmerSlot{10, 10};
constexpr std::uint8_t dimming = 160;

constexpr Point dip{0, -40};
constexpr float dipSeconds = 0.5f;

constexpr float glowSeconds = 0.1f;

constexpr float slideSeconds = 0.8f;
constexpr float slideLength = 300;
constexpr float slideInPeriod = 0.2f;
constexpr float slideOutPeriod = 0.6f;

constexpr Slot outSlot{10, 37};
constexpr float outDelay = 0.5f;
constexpr float outHold = 0.5f;
constexpr float gameOverHold = 1;

}  // namespace

BitmapLabel& add(Node& parent, const Style& style, std::string_view text) {
  const Placement placement{
      .at = design::point(style.at), .anchor = style.anchor, .scale = design::hd() * style.size};
  return widgets::addText(parent, style.slot.with(placement), text);
}

Node& addDimmer(Node& parent, int slotShift) {
  return parent.add<ColorLayer>(dimmerSlot.shifted(slotShift).with({.anchor = anchors::bottomLeft}),
                                colors::black, dimming);
}

Action pulse(float stepSeconds, Scale wide) {
  // Swapping the factors turns the default of 2 by 1 into 1 by 2. Four steps of 0.1 seconds make
  // the whole pulse last 0.4.
  const Scale tall{wide.y, wide.x};
  return act::sequence({act::scaleBy(stepSeconds, wide), act::scaleBack(stepSeconds, wide),
                        act::scaleBy(stepSeconds, tall), act::scaleBack(stepSeconds, tall)});
}

Action bob() {
  return act::forever(act::sequence({act::moveBy(dipSeconds, dip), act::moveBy(dipSeconds, -dip)}));
}

void glow(Node& node) {
  node.setColor(colors::yellow);
  node.run(act::forever(act::sequence(
      {act::tintTo(glowSeconds, colors::red), act::tintTo(glowSeconds, colors::yellow)})));
}

Action slideIn() { return act::elasticOut(slide(-1), slideInPeriod); }

Action slideOut() { return act::elasticIn(slide(1), slideOutPeriod); }

Action slideOutThen(std::function<void()> then) {
  return act::sequence({slideOut(), act::delay(slidePause), act::call(std::move(then))});
}

Action slide(int direction) {
  // The length is cut to whole units before the direction is applied, so sliding in and out cover
  // exactly the same distance and a panel ends where it began.
  return act::moveBy(slideSeconds, Point{std::trunc(design::x(slideLength)), 0} * direction);
}

Label& announce(Node& parent, Slot slot, std::string_view text, float holdSeconds,
                std::function<void()> then) {
  Label& banner = add(parent, {.at = midfield, .slot = slot}, text);
  banner.run(
      act::sequence({pulse(), act::delay(holdSeconds), act::remove(), act::call(std::move(then))}));
  // The banner removes itself after the hold, so callers must not keep this reference any longer.
  return banner;
}

void goOut(Node& hud, std::function<void()> then) {
  // "OUT!" appears after 0.5 seconds, pulses for 0.4 and holds for 0.5, so `then` runs about 1.4
  // seconds after this call.
  hud.after(outDelay,
            [&hud, then = std::move(then)] { announce(hud, outSlot, "OUT!", outHold, then); });
}

void goOver(Node& hud, std::function<void()> then, Slot slot) {
  announce(hud, slot, "GAME OVER", gameOverHold, std::move(then));
}

}  // namespace banners
