/*
 * Reads a steady clock for measuring spans of time and the calendar clock, which can jump when the
 * system's time is set.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double Clock::elapsedSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::calendarSeconds() const { return std::time(nullptr); }

}  // namespace engine
