/*
 * Passes a particle file on unchanged, once each of its top-level strings that ends in ".png" is
 * found among the outputs of other jobs.
 */
#include <algorithm>

#include "baker/Jobs.h"
#include "baker/PropertyList.h"

namespace baker {
namespace {

bool isMade(const std::string& name, const std::vector<Job>& jobs) {
  return std::ranges::any_of(jobs, [&](const Job& job) {
    return std::ranges::count(job.outputs, name, &Job::Output::name) > 0;
  });
}

}  // namespace

Job particlesJob(const Path& source, const std::vector<Job>& others) {
  for (const std::string& value : PropertyList::read(source).strings()) {
    if (value.ends_with(".png") && !isMade(value, others)) {
      fail(source, "there is no picture " + value);
    }
  }
  const std::string name = source.filename().string();
  // Read once for both ingredients and output, so the file written is the very text that its stamp
  // was made from.
  const std::string contents = readFile(source);
  return {.source = source,
          .outputs = {{name}},
          .ingredients = contents,
          .bake = [=](const Path& folder) { writeFile(folder / name, contents); }};
}

}  // namespace baker
