/*
 * Drives the frame pacer with made-up times instead of a real clock, to check its average rate and
 * its recovery from a stall.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr FramePacer::Time start;

TEST(FramePacer, SixtyFramesTakeExactlyASecondHoweverLongEachIs) {
  FramePacer pacer(start);
  FramePacer::Time now = start;
  for (int frame = 0; frame < 3600; ++frame) {
    // One frame in ten overruns its sixtieth of a second; the nine short ones after it must make
    // up the delay.
    now += frame % 10 == 0 ? 30ms : 2ms;
    now = std::max(now, pacer.nextFrameDue(now));
  }
  EXPECT_EQ(now - start, 60s);
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
  FramePacer pacer(start);
  const FramePacer::Time late = start + 5s;
  EXPECT_EQ(pacer.nextFrameDue(late), late);
  EXPECT_GT(pacer.nextFrameDue(late + 1ms), late + 16ms);
}

}  // namespace
