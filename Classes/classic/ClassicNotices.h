#pragma once

#include <string_view>

#include "hud/GameNotices.h"

/// What only the classic play layer and HUD layer tell each other.
namespace notice {

/// The pitch button was pressed: the life bar pays for the pitch.
inline constexpr std::string_view pitchButton = "pitchButton";
/// A new step has begun; `newStepScore` holds its bonus, if any.
inline constexpr std::string_view levelStepUp = "levelStepUp";
/// The new-step ceremony asks for fireworks.
inline constexpr std::string_view fireParty = "fireParty";
/// The life bar is nearly empty: the next pitch may be a gold ball.
inline constexpr std::string_view chance = "chance";

}  // namespace notice
