#pragma once

// What opens each mode.

inline constexpr int stepThatOpensBunt = 10;
inline constexpr int stepThatOpensMajor = 15;
inline constexpr int powerThatOpensMoonStar = 15;
inline constexpr int powerThatOpensMoonStar2 = 25;

/// Whether the saved progress lets the player start the mode with this `gamemode` number.
bool isModeOpen(int modeNumber);
