#pragma once

#include <string_view>

#include "shell/Session.h"

// What the layers of a MOON-STAR or MOON-STAR2 game share. All of it is set afresh for each game.

inline constexpr int ballsPerGame = 9;

inline bool isMoonStar2() { return gamemode == mode::moonStar2; }

/// Balls still to be pitched.
inline int nineLife = ballsPerGame;
inline int scoreMoon = 0;
/// Stars collected.
inline int scoreMoonOneTime = 0;
inline int moonHitTotalNumber = 0;
/// MOON-STAR2: moons switched on, less those switched off again in the same flight.
inline int moonOnTotalNum = 0;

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
