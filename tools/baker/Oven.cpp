/*
 * Bakes the jobs whose outputs are not up to date, on up to four threads. Each output has a stamp
 * holding a hash of the baker's own program and one of the job's ingredients, so a change to
 * either makes it stale. Leftovers go first, then the stale jobs are collected, and the workers
 * share them out through a counter.
 */
#include "baker/Oven.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace baker {
namespace {

constexpr unsigned mostThreads = 4;
constexpr const char* stampExtension = ".stamp";

size_t hashOf(const std::string& text) { return std::hash<std::string>{}(text); }

// Two jobs with one output name would overwrite each other's file and stamp. This fails before
// anything is removed or baked.
std::set<std::string> outputNames(const std::vector<Job>& jobs) {
  std::set<std::string> names;
  for (const Job& job : jobs) {
    for (const Job::Output& output : job.outputs) {
      if (!names.insert(output.name).second) {
        fail(job.source, fmt::format("another source also makes {}", output.name));
      }
    }
  }
  return names;
}

}  // namespace

// Appending an empty part makes "res" and "res/" alike, so both keep their stamps in "res.stamps".
Oven::Oven(const Path& folder)
    : folder_(folder),
      stamps_((folder / "").parent_path() += ".stamps"),
      bakerVersion_(hashOf(readFile("/proc/self/exe"))) {
  for (const Path& path : {folder_, stamps_}) {
    std::error_code error;
    create_directories(path, error);
    if (error) fail(path, error.message());
  }
}

size_t Oven::bake(const std::vector<Job>& jobs) const {
  removeLeftovers(jobs);
  std::vector<const Job*> stale;
  for (const Job& job : jobs) {
    if (!isFresh(job)) stale.push_back(&job);
  }

  std::atomic<size_t> next = 0;
  // The hardware count may be 0 when it is unknown, hence the lower bound. The threads are
  // declared after `stale` and `next`, so they are joined before those are destroyed and before
  // bake returns.
  std::vector<std::jthread> workers(
      std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i; (i = next++) < stale.size();) run(*stale[i]);
    });
  }
  return stale.size();
}

Path Oven::stampFile(const Job::Output& output) const {
  return stamps_ / (output.name + stampExtension);
}

std::string Oven::stampOf(const Job& job) const {
  return fmt::format("{:x} {:x}\n", bakerVersion_, hashOf(job.ingredients));
}

bool Oven::isFresh(const Job& job) const {
  // One missing or outdated output is enough to run the whole job again.
  return std::ranges::all_of(job.outputs, [&](const Job::Output& output) {
    return exists(folder_ / output.name) && exists(stampFile(output)) &&
           readFile(stampFile(output)) == stampOf(job);
  });
}

void Oven::run(const Job& job) const {
  // Blank stamps first: if the baker is stopped halfway, these files are not taken for fresh.
  for (const Job::Output& output : job.outputs) writeFile(stampFile(output), "");
  job.bake(folder_);
  for (const Job::Output& output : job.outputs) writeFile(stampFile(output), stampOf(job));
}

void Oven::removeLeftovers(const std::vector<Job>& jobs) const {
  const std::set<std::string> wanted = outputNames(jobs);
  for (const Path& stamp : findFiles(stamps_, stampExtension)) {
    // The stem of "a.png.stamp" is "a.png", the name of the output.
    if (wanted.contains(stamp.stem().string())) continue;
    remove(folder_ / stamp.stem());
    remove(stamp);
  }
}

}  // namespace baker
