#pragma once

#include <memory>

#include "engine/scene/Job.h"

namespace engine {

/// Names one running action or delayed call, so that it can be cancelled alone. Dropping a task
/// cancels nothing: the work ends with the node that it runs on.
class Task {
 public:
  Task() = default;
  explicit Task(const std::shared_ptr<Job>& job) : job_(job) {}

  /// Started, and neither cancelled nor in or past its last frame.
  bool pending() const {
    const auto job = job_.lock();
    return job && !job->ended;
  }

  void cancel() {
    if (const auto job = job_.lock()) job->ended = true;
  }

 private:
  std::weak_ptr<Job> job_;
};

}  // namespace engine
