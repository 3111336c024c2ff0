#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The baked resources, which lie beside the running program.
std::filesystem::path resourcesBesideProgram();

/// Checks that the resources can be read and that the data folder, which is made if need be, can
/// be written. Returns what is wrong, if anything is.
std::optional<std::string> prepareFolders(const std::filesystem::path& resources,
                                          const std::filesystem::path& data);
