#pragma once

#include <string_view>

#include "hud/GameNotices.h"

/// What the play layer tells the HUD in these modes alone.
namespace notice {
/// A ball has been pitched and taken off `nineLife`.
inline constexpr std::string_view nineBall = "nineBall";
/// MOON-STAR: a moon has been put out.
inline constexpr std::string_view moonHit = "moonHit";
/// MOON-STAR2: a moon has been switched on or off.
inline constexpr std::string_view moonOnNum = "moonOnNum";
/// The star counter has reached an achievement tier. Carries the tier's key.
inline constexpr std::string_view achieveMentMoon = "AchieveMentMoon";
/// The last ball is done with.
inline constexpr std::string_view gameover = "gameover";
}  // namespace notice
