#include "cli/Folders.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace {

/// What keeps `folder` from being used with the given access(2) rights.
std::error_code obstacleTo(const fs::path& folder, int rights) {
  // The trailing dot makes a plain file fail as "not a directory".
  if (access((folder / ".").c_str(), rights | X_OK) == 0) return {};
  return {errno, std::generic_category()};
}

std::string complaint(std::string_view role, const fs::path& folder, std::error_code error) {
  return fmt::format("cannot use the {} folder '{}': {}", role, folder.string(), error.message());
}

}  // namespace

fs::path resourcesBesideProgram() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "Resources";
}

std::optional<std::string> prepareFolders(const fs::path& resources, const fs::path& data) {
  if (const auto error = obstacleTo(resources, R_OK))
    return complaint("resource", resources, error);

  std::error_code error;
  fs::create_directories(data, error);
  if (!error) error = obstacleTo(data, R_OK | W_OK);
  if (error) return complaint("data", data, error);
  return std::nullopt;
}
