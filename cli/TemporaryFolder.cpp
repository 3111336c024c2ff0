/*
 * Lets mkdtemp make a uniquely named folder; on failure the path stays empty, leaving the
 * destructor nothing to remove.
 */
#include "cli/TemporaryFolder.h"

#include <cstdlib>
#include <string>

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  std::string name = std::filesystem::temp_directory_path(error) / "bramblewicks-XXXXXX";
  if (!error && mkdtemp(name.data())) path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
