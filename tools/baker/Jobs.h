#pragma once

#include "baker/Job.h"
#include "baker/Studio.h"

/// The kinds of source that the baker knows. Each function reads and checks one source, and leaves
/// the slow work to the job that it returns.
namespace baker {

Job pictureJob(Studio& studio, const Path& source);
/// `source` is the sheet.xml of a folder of frames.
Job sheetJob(Studio& studio, const Path& source);
Job fontJob(Studio& studio, const Path& source);
Job soundJob(const Path& source, const Path& instruments);
/// The pictures that a particle file names must be among the outputs of `others`.
Job particlesJob(const Path& source, const std::vector<Job>& others);
/// Lists the densities of what `others` make.
Job densitiesJob(const std::vector<Job>& others);

}  // namespace baker
