#pragma once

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
