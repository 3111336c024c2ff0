#pragma once

#include <chrono>
#include <cstdint>

/// Says when each frame is due, so that there are exactly sixty a second however long each takes.
/// A frame that is a little late is made up for; after a stall the count starts afresh, so that the
/// game never races.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit FramePacer(Time firstFrame) : start_(firstFrame) {}

  /// To be called once at the end of each frame.
  Time nextFrameDue(Time now);

 private:
  Time start_;
  std::int64_t frames_ = 0;
};
