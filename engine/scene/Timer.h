#pragma once

#include <functional>

#include "engine/scene/Task.h"

namespace engine {

/// Calls a function at an interval, first after one interval and at most once a frame. It sleeps
/// while its node is off stage, and ends with that node or with itself.
class Timer {
 public:
  Timer() = default;
  ~Timer() { cancel(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Starting a running timer only changes its interval.
  void start(Node& owner, float interval, std::function<void()> callback);
  void cancel() { task_.cancel(); }
  bool running() const { return task_.pending(); }

 private:
  Task task_;
  float interval_ = 0;
};

}  // namespace engine
