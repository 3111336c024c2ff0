#pragma once

#include "engine/core/Clock.h"

/// The physics takes one step a frame, so every host keeps to this rate.
inline constexpr int framesPerSecond = 60;

/// Counts the game's time in frames, as the physics does. Flights and animations then stay together
/// even on a machine that cannot keep up.
class FrameClock : public engine::Clock {
 public:
  void tick() { ++frames_; }
  std::int64_t frames() const { return frames_; }

  double elapsedSeconds() const override { return static_cast<double>(frames_) / framesPerSecond; }

 private:
  std::int64_t frames_ = 0;
};
