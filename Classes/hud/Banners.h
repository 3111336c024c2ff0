#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/BitmapLabel.h"
#include "shell/Slot.h"

/// The HUD's texts and the ways in which they move.
namespace banners {

/// How a text stands on the screen.
struct Style {
  engine::Point at;  ///< In design units.
  engine::Point anchor = engine::anchors::centre;
  float size = 1;  ///< Times the scale of the "-hd" pictures.
  Slot slot;

  Style shifted(int slotShift) const { return {at, anchor, size, slot.shifted(slotShift)}; }
};

/// Where the announcements of a game appear.
inline constexpr engine::Point midfield{250, 160};

/// From the end of a game to its "GAME OVER".
inline constexpr float gameOverDelay = 1.5f;

/// Between one panel's slide and the next.
inline constexpr float slidePause = 0.1f;

/// Adds a text in the game's font.
engine::BitmapLabel& add(engine::Node& parent, const Style& style, std::string_view text);

/// Darkens the field behind the pause menu or the result screen.
engine::Node& addDimmer(engine::Node& parent, int slotShift);

/// Stretches a node across and back, then upwards and back.
engine::Action pulse(float stepSeconds = 0.1f, engine::Scale wide = {2, 1});

/// Dips down and comes back for ever, as a sign does that points at something.
engine::Action bob();

/// Makes a node flicker between yellow and red for as long as it lives.
void glow(engine::Node& node);

/// Panels wait beyond the window's right edge. They spring in from there and wind up to go out.
engine::Action slideIn();
engine::Action slideOut();
/// Slides out and, after a `slidePause`, calls `then`.
engine::Action slideOutThen(std::function<void()> then);
/// The plain move behind them: to the left for a `direction` of -1, to the right for 1.
engine::Action slide(int direction);

/// Pulses a text in midfield and holds it, then removes it and calls `then`.
engine::Label& announce(engine::Node& parent, Slot slot, std::string_view text, float holdSeconds,
                        std::function<void()> then);

/// After a moment, announces "OUT!".
void goOut(engine::Node& hud, std::function<void()> then);

/// Announces "GAME OVER".
void goOver(engine::Node& hud, std::function<void()> then, Slot slot = {10, 14});

}  // namespace banners
