/*
 * Queues reports as they come and hands them out a frame at a time, merging a finger's successive
 * moves into the latest position.
 */
#include "desktop/TouchQueue.h"

#include <algorithm>

using Phase = engine::Touch::Phase;

void TouchQueue::add(const Report& report) {
  if (report.phase == Phase::began) fingersDown_.insert(report.finger);
  if (!fingersDown_.contains(report.finger)) return;
  // The release itself is still queued below; only later reports of this finger are dropped until
  // it is down again.
  if (report.phase == Phase::ended) fingersDown_.erase(report.finger);
  waiting_.push_back(report);
}

std::vector<TouchQueue::Report> TouchQueue::takeFrame() {
  std::vector<Report> frame;
  for (; !waiting_.empty(); waiting_.pop_front()) {
    const Report& next = waiting_.front();
    const auto earlierMove = std::ranges::find_if(frame, [&](const Report& taken) {
      return taken.finger == next.finger && taken.phase == Phase::moved;
    });
    if (earlierMove == frame.end()) {
      frame.push_back(next);
    } else if (next.phase == Phase::moved) {
      earlierMove->at = next.at;
    } else {
      // Moves to A and B and then a release give one move to B now and the release next frame.
      // Everything behind it waits too, which keeps the order.
      break;
    }
  }
  return frame;
}
