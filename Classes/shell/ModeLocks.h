#pragma once

#include <string_view>

// What opens each mode.

inline constexpr int stepThatOpensBunt = 10;
inline constexpr int stepThatOpensMajor = 15;
inline constexpr int powerThatOpensMoonStar = 15;
inline constexpr int powerThatOpensMoonStar2 = 25;

/// Whether the saved progress lets the player start the mode with this `gamemode` number.
bool isModeOpen(int modeNumber);

/// What the player is told on pressing a mode that is still locked.
std::string_view lockMessage(int modeNumber);
