/*
 * Keeps typed values in memory and exchanges them with a property list file. The constructor loads
 * the file through the setters; later changes stay in memory until `flush` writes the whole map. A
 * file that cannot be read is renamed out of the way, so that a later flush does not destroy it.
 * `Folders` and `Journal` must therefore be in place before the store is made.
 */
#include "engine/core/KeyValueStore.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"
#include "engine/core/PropertyList.h"

namespace engine {
namespace {

bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace

KeyValueStore::KeyValueStore() : path_(folders().data(fileName)) {
  // A file that does not exist yet is no damage: the store just starts empty.
  if (!fileExists(path_)) return;
  const auto stored = PropertyList::read(path_);
  if (!stored) {
    setAsideDamagedFile();
    return;
  }
  // An entry holds one type, so at most one of these tests succeeds. Reals, lists and nested
  // dictionaries match none and are dropped, and the next flush leaves them out of the file.
  for (const auto& [key, value] : stored->entries()) {
    if (const auto flag = value.boolean()) setBoolean(key, *flag);
    if (const auto words = value.text()) setText(key, *words);
    if (const auto number = value.integer()) {
      // The file holds 64-bit integers: 3000000000 is stored as 2147483647 and does not wrap to a
      // negative number.
      setInteger(key, std::clamp<std::int64_t>(*number, INT32_MIN, INT32_MAX));
    }
  }
}

void KeyValueStore::setAsideDamagedFile() {
  std::string aside = path_ + ".damaged";
  // Tries ".damaged", then ".damaged2", ".damaged3" and so on, so that earlier damaged copies are
  // not overwritten.
  for (int copy = 2; fileExists(aside); ++copy) aside = fmt::format("{}.damaged{}", path_, copy);
  // If the rename fails, `damagedFile_` equals `path_`, the sign by which `flush` knows that it
  // must not write.
  damagedFile_ = std::rename(path_.c_str(), aside.c_str()) == 0 ? aside : path_;
  journal().log(fmt::format("cannot read {}; it is kept as {}", path_, *damagedFile_));
}

template <class T>
std::optional<T> KeyValueStore::find(std::string_view key) const {
  const auto entry = values_.find(key);
  if (entry == values_.end() || !std::holds_alternative<T>(entry->second)) return {};
  return std::get<T>(entry->second);
}

std::optional<bool> KeyValueStore::boolean(std::string_view key) const { return find<bool>(key); }

std::optional<std::int32_t> KeyValueStore::integer(std::string_view key) const {
  return find<std::int32_t>(key);
}

std::optional<std::string> KeyValueStore::text(std::string_view key) const {
  return find<std::string>(key);
}

void KeyValueStore::setBoolean(std::string_view key, bool value) {
  values_[std::string(key)] = value;
}

void KeyValueStore::setInteger(std::string_view key, std::int32_t value) {
  values_[std::string(key)] = value;
}

void KeyValueStore::setText(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

bool KeyValueStore::flush() {
  if (damagedFile_ == path_) {
    journal().log(fmt::format("cannot write {}: a damaged file is in the way", path_));
    return false;
  }
  PropertyList::Dictionary entries;
  for (const auto& [key, value] : values_) {
    std::visit([&](const auto& held) { entries.emplace_back(key, PropertyList(held)); }, value);
  }
  return writeFileSafely(path_, PropertyList(std::move(entries)).toXml());
}

}  // namespace engine
