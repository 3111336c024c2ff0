/*
 * Reads whole files up to a limit and replaces files so that a reader finds either the old
 * contents or the new. Writing goes to a temporary file beside the target, is forced to disk, and
 * only then takes the target's name by a rename. The folder is synced last, since the rename is a
 * change to the folder. Descriptors are held by a scoped owner, so every early return closes them.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Journal.h"

namespace engine {
namespace {

/// An open file that is closed at the end of its scope.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (number_ >= 0) close(number_);
  }
  // A copy would close the same descriptor twice, perhaps after the number had been given to
  // another file.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

bool writeToDisk(const std::string& path, std::string_view contents) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.isOpen()) return false;
  // `write` may take only part of the data or be interrupted by a signal, so the loop goes on with
  // whatever is left.
  while (!contents.empty()) {
    const ssize_t written = write(file.number(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  // The contents must be on disk before the rename; otherwise a power cut could leave the new name
  // on an empty or partial file.
  return fsync(file.number()) == 0;
}

/// Makes a rename last through a power cut. Should this fail, the file is still whole.
void syncFolderOf(const std::string& path) {
  // "data/store.plist" gives "data/.", and a bare "store.plist" gives ".", because `npos + 1`
  // wraps to 0.
  const OpenFile folder(path.substr(0, path.rfind('/') + 1) + '.', O_RDONLY | O_DIRECTORY);
  if (folder.isOpen()) fsync(folder.number());
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
  // Without O_NONBLOCK, opening a pipe that stands in a file's place would hang.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (!file.isOpen() || fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return {};

  std::string contents(std::min<std::size_t>(status.st_size, limit), '\0');
  std::size_t filled = 0;
  while (filled < contents.size()) {
    const ssize_t got = read(file.number(), contents.data() + filled, contents.size() - filled);
    // The file has become shorter since its size was taken; the resize below drops the unfilled
    // rest.
    if (got == 0) break;
    if (got < 0 && errno != EINTR) return {};
    if (got > 0) filled += got;
  }
  contents.resize(filled);
  return contents;
}

bool writeFileSafely(const std::string& path, std::string_view contents) {
  const std::string temporary = path + ".tmp";
  if (writeToDisk(temporary, contents) && std::rename(temporary.c_str(), path.c_str()) == 0) {
    syncFolderOf(path);
    return true;
  }
  journal().log(fmt::format("cannot write {}: {}", path, std::strerror(errno)));
  unlink(temporary.c_str());
  return false;
}

}  // namespace engine
