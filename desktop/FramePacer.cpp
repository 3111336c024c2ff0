/*
 * Works out due times from a start and a frame count, so that rounding does not add up.
 */
#include "desktop/FramePacer.h"

#include "shell/FrameClock.h"

namespace {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;

constexpr Frames longestDelayToMakeUp{2};

}  // namespace

FramePacer::Time FramePacer::nextFrameDue(Time now) {
  const Time due = start_ + std::chrono::duration_cast<Time::duration>(Frames(++frames_));
  // Two frames are about 33 ms: 30 ms late returns a past time, 40 ms restarts the count.
  if (now - due <= longestDelayToMakeUp) return due;
  frames_ = 0;
  return start_ = now;
}
