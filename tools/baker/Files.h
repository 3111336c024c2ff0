#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

/// Reports what is wrong with a file and ends the baker, and with it the build.
[[noreturn]] void fail(const Path& file, std::string_view problem);

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view contents);

/// The files with this extension in a folder and below it, sorted. None if there is no such folder.
std::vector<Path> findFiles(const Path& folder, std::string_view extension);

}  // namespace baker
