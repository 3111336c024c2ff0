#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/ui/Label.h"
#include "hud/LoadedSheets.h"
#include "shell/Slot.h"

/// Where a HUD layer keeps its larger children, unless its mode orders them otherwise.
namespace hudSlot {
inline constexpr Slot farBackground{0, 0};
inline constexpr Slot nearBackground{1, 1};
inline constexpr Slot gameView{2, 2};
inline constexpr Slot labels{7};
/// The pause menu or the result screen.
inline constexpr Slot overlay{10};
inline constexpr Slot fireworks{48};
inline constexpr Slot milestones{56};
}  // namespace hudSlot

/// The sheets of the town, its cars and the landing marker, which most fields show.
std::vector<std::string_view> townSheets();

/// The root of a mode's scene: the sky's colour, over which the mode adds its backgrounds, its play
/// layer and its display. The sheets are its first base, so that they are loaded before any child
/// is built and dropped after the last one has gone.
class HudLayer : private LoadedSheets, public engine::ColorLayer {
 protected:
  HudLayer(engine::Color sky, std::vector<std::string_view> sheets);

  /// Builds the play layer or a background, which zoom about the window's lower left corner.
  template <class LayerType, class... Arguments>
  LayerType& addLayer(Slot slot, Arguments&&... arguments) {
    return add<LayerType>(slot.with({.anchor = engine::anchors::bottomLeft}),
                          std::forward<Arguments>(arguments)...);
  }

  /// The running score at the top of the screen, reading "0".
  engine::Label& addScoreLabel(Slot slot = hudSlot::labels);

  /// Returns to the menu, with the engine running even if the game was paused.
  void leave();
};
