#pragma once

#include <cstdint>

namespace engine {

/// Seeds the game's generator, the C library's 48-bit one, with the clock's calendar time.
void seedRandomFromClock();

/// One draw from the game's generator, modulo `limit`. The engine itself never draws from it.
int randomBelow(int limit);

/// A number from the system's random source, which no seed affects.
std::uint32_t systemRandom();

}  // namespace engine
