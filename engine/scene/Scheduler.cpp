/*
 * Runs one frame's jobs kind by kind, in the order they were added, skipping those that are ended,
 * off stage or paused. Each pass covers a number of jobs fixed before it begins, so a job may add
 * others while it runs.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

bool isAwake(const Job& job) {
  if (job.ended || !job.owner->onStage()) return false;
  return job.kind != Job::Kind::action || !job.owner->actionsPaused();
}

}  // namespace

void Scheduler::add(std::shared_ptr<Job> job) { jobsOf(job->kind).push_back(std::move(job)); }

void Scheduler::forEachDueJob(const std::function<void(Job&)>& perform) {
  // An action or a timer that starts during the frame must not be given that frame's time.
  const std::size_t timers = jobsOf(Job::Kind::timer).size();
  performFirst(jobsOf(Job::Kind::action).size(), Job::Kind::action, perform);
  // Counted only after the actions have run, so an update that an action starts still takes part
  // in this frame.
  performFirst(jobsOf(Job::Kind::update).size(), Job::Kind::update, perform);
  performFirst(timers, Job::Kind::timer, perform);
}

std::vector<std::shared_ptr<Job>>& Scheduler::jobsOf(Job::Kind kind) {
  return jobs_[static_cast<std::size_t>(kind)];
}

void Scheduler::performFirst(std::size_t count, Job::Kind kind,
                             const std::function<void(Job&)>& perform) {
  auto& jobs = jobsOf(kind);
  // Goes by index because perform may add to this same list, which would invalidate iterators.
  // Ended jobs are erased after the loop for the same reason: the positions must hold until then.
  for (std::size_t i = 0; i < count; ++i) {
    if (isAwake(*jobs[i])) perform(*jobs[i]);
  }
  std::erase_if(jobs, [](const auto& job) { return job->ended; });
}

}  // namespace engine
