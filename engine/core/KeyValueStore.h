#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

/// Bools, integers and texts that outlast the program, kept in one file of the data folder.
/// A key that is absent or holds another type reads as nothing.
class KeyValueStore : public Service<KeyValueStore> {
 public:
  static constexpr std::string_view fileName = "store.plist";

  /// Reads the file. One that cannot be parsed is set aside under a new name, and the store
  /// starts empty.
  KeyValueStore();

  /// Where the damaged file is now, if there was one.
  const std::optional<std::string>& damagedFile() const { return damagedFile_; }

  std::optional<bool> boolean(std::string_view key) const;
  std::optional<std::int32_t> integer(std::string_view key) const;
  std::optional<std::string> text(std::string_view key) const;

  void setBoolean(std::string_view key, bool value);
  void setInteger(std::string_view key, std::int32_t value);
  void setText(std::string_view key, std::string_view value);

  /// Writes all values to the file. A failure is logged and leaves the old file whole.
  bool flush();

 private:
  template <class T>
  std::optional<T> find(std::string_view key) const;
  void setAsideDamagedFile();

  std::string path_;
  std::map<std::string, std::variant<bool, std::int32_t, std::string>, std::less<>> values_;
  std::optional<std::string> damagedFile_;
};

inline KeyValueStore& store() { return KeyValueStore::current(); }

}  // namespace engine
