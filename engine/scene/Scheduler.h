#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Job.h"

namespace engine {

/// Holds the jobs of all nodes, each kind in the order in which they were started.
class Scheduler {
 public:
  void add(std::shared_ptr<Job> job);

  /// One frame: actions, then updates, then timers. `perform` is handed each job that is awake.
  void forEachDueJob(const std::function<void(Job&)>& perform);

 private:
  std::vector<std::shared_ptr<Job>>& jobsOf(Job::Kind kind);
  void performFirst(std::size_t count, Job::Kind kind, const std::function<void(Job&)>& perform);

  std::array<std::vector<std::shared_ptr<Job>>, 3> jobs_;
};

}  // namespace engine
