#pragma once

#include <deque>
#include <set>
#include <vector>

#include "engine/scene/Touch.h"

/// Makes the reports of a mouse or a touch screen into what a swing needs. Its power is the way
/// that a finger travels in one frame, so each finger moves at most once a frame, however often it
/// is reported, and is never lifted in the frame of its last move.
class TouchQueue {
 public:
  struct Report {
    engine::Touch::Phase phase;
    int finger;
    engine::Point at;
  };

  /// Moves and releases of a finger that is not down are dropped.
  void add(const Report& report);

  /// What the next frame is to receive, in order.
  std::vector<Report> takeFrame();

 private:
  std::deque<Report> waiting_;
  std::set<int> fingersDown_;
};
