#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "shell/Slot.h"

/// The texts, buttons and backdrops that recur on the game's screens.
namespace widgets {

using Callback = std::function<void()>;

inline constexpr std::string_view gameFont = "batting-hd.fnt";
inline constexpr std::string_view backdropPicture = "Default5.png";
inline constexpr std::string_view wideButtonPicture = "bt_mss001-hd.png";
inline constexpr std::string_view wideButtonPressedPicture = "bt_mss001a-hd.png";
inline constexpr std::string_view backArrowPicture = "back-hd.png";
/// Wholly transparent.
inline constexpr std::string_view clearPicture = "tu-hd.png";

/// How much of the backdrop shows behind a screen that is there to be read.
inline constexpr std::uint8_t screenBackdropOpacity = 120;

/// A text in the game's font.
engine::BitmapLabel& addText(engine::Node& parent, const engine::Placement& placement,
                             std::string_view text);

/// The blank wide button, scaled by the window's height. Its caption is a separate text.
engine::MenuItem& addWideButton(engine::Menu& menu, Callback onPress, std::optional<int> tag = {});

/// A button that always shows one picture, alone in a new menu. The placement's scale and rotation
/// go to the button and the rest to the menu.
engine::Menu& addLoneButton(engine::Node& parent, engine::Placement placement,
                            const engine::Frame& picture, Callback onPress);

/// The arrow in a screen's lower left corner.
engine::Menu& addBackButton(engine::Node& screen, Slot slot, Callback onPress);

/// The button that opens the achievements, in the upper left corner.
engine::Menu& addAchievementsButton(engine::Node& parent, Slot slot, Callback onPress);

/// A picture stretched to cover the window. The placement's position and scale are not used.
engine::Sprite& addBackdrop(engine::Node& parent, engine::Placement placement,
                            std::string_view file = backdropPicture);

}  // namespace widgets
