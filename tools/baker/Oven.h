#pragma once

#include "baker/Job.h"

namespace baker {

/// Brings a resource folder up to date. Beside the folder it keeps a stamp for each file, which
/// tells what the file was baked from; files without a stamp are not its own and are left alone.
class Oven {
 public:
  explicit Oven(const Path& folder);

  /// Runs, side by side, the jobs whose outputs are missing or stale, and removes the files that
  /// no job makes any more. Returns how many jobs ran.
  size_t bake(const std::vector<Job>& jobs) const;

 private:
  Path stampFile(const Job::Output& output) const;
  std::string stampOf(const Job& job) const;
  bool isFresh(const Job& job) const;
  void run(const Job& job) const;
  void removeLeftovers(const std::vector<Job>& jobs) const;

  Path folder_;
  Path stamps_;
  size_t bakerVersion_;
};

}  // namespace baker
