#pragma once

#include <string_view>
#include <vector>

/// Keeps some sprite sheets loaded for as long as it lives. When it goes, so do they and every
/// other texture that is no longer in use.
class LoadedSheets {
 public:
  explicit LoadedSheets(std::vector<std::string_view> sheets);
  ~LoadedSheets();
  LoadedSheets(const LoadedSheets&) = delete;
  LoadedSheets& operator=(const LoadedSheets&) = delete;

 private:
  std::vector<std::string_view> sheets_;
};
