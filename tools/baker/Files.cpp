/*
 * Reads and writes whole files and searches folders for the baker; a file that cannot be opened
 * for reading or written ends the process through fail.
 */
#include "baker/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace baker {

void fail(const Path& file, std::string_view problem) {
  fmt::print(stderr, "{}: error: {}\n", file.string(), problem);
  // Other threads may still be baking, so nothing is torn down under them.
  std::_Exit(EXIT_FAILURE);
}

std::string readFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) fail(file, "cannot be read");
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

void writeFile(const Path& file, std::string_view contents) {
  std::ofstream stream(file, std::ios::binary);
  // Flushing before the check brings a full disk to light here; the stream's destructor would
  // swallow that error.
  if (!(stream << contents).flush()) fail(file, "cannot be written");
}

std::vector<Path> findFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  std::error_code noFolder;
  // With an error code, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the result the same from run to run.
  std::ranges::sort(files);
  return files;
}

}  // namespace baker
