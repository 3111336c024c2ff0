/*
 * Passes requests on to the C library; equal seeds and equal limits repeat the same `randomBelow`
 * draws, and `limit` must not be zero.
 */
#include "engine/core/Random.h"

#include <cstdlib>

#include "engine/core/Clock.h"

namespace engine {

void seedRandomFromClock() { srand48(Clock::current().calendarSeconds()); }

int randomBelow(int limit) { return static_cast<int>(lrand48() % limit); }

std::uint32_t systemRandom() { return arc4random(); }

}  // namespace engine
