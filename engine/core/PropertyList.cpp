/*
 * Converts between property list XML and a tree of plain values, using libplist for the format
 * itself. `read` checks the raw text, has it parsed, and copies the nodes into values by
 * recursion; `toXml` builds nodes from the values and prints them. The library's nodes, cursors
 * and strings are freed here and do not leave the file. The typed getters give nothing for another
 * type, and the container getters give an empty container, so callers can read a list without
 * checking its shape first.
 */
#include "engine/core/PropertyList.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/Files.h"

namespace engine {
namespace {

constexpr std::size_t largestFile = 1 << 20;

/// Lists are walked and freed recursively, so a file must not be able to nest without bounds.
constexpr int mostContainers = 2000;

using OwnedNode = std::unique_ptr<void, decltype(&plist_free)>;
template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

// Counts opening tags when given "<dict" or "<array": "</dict>" does not match, while "<dict/>"
// does.
int countOf(std::string_view word, std::string_view text) {
  int count = 0;
  for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// Turns a getter with an output parameter into one that returns its result; `T` is deduced from
// the getter. The value starts as zero or null in case the getter writes nothing. Creating a
// cursor has the same form, so it goes through here too.
template <class T>
T scalarOf(plist_t node, void (*get)(plist_t, T*)) {
  T value{};
  get(node, &value);
  return value;
}

// Copies a string that the library allocated and frees the original; null becomes an empty string.
std::string adopt(char* text) {
  const Allocated<char> owned(text, std::free);
  return text ? text : "";
}

// Declared ahead because `valueOf` and the two container functions call each other.
PropertyList::Value valueOf(plist_t node);

PropertyList::Array itemsOf(plist_t node) {
  PropertyList::Array items;
  const Allocated<void> cursor(scalarOf(node, plist_array_new_iter), std::free);
  for (;;) {
    plist_t item = nullptr;
    plist_array_next_item(node, cursor.get(), &item);
    if (!item) return items;
    items.emplace_back(valueOf(item));
  }
}

PropertyList::Dictionary entriesOf(plist_t node) {
  PropertyList::Dictionary entries;
  const Allocated<void> cursor(scalarOf(node, plist_dict_new_iter), std::free);
  for (;;) {
    char* key = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, cursor.get(), &key, &item);
    // Adopted before the check for the end, so that the key is freed on every path.
    std::string name = adopt(key);
    if (!item) return entries;
    entries.emplace_back(std::move(name), valueOf(item));
  }
}

PropertyList::Value valueOf(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return scalarOf(node, plist_get_bool_val) != 0;
    // The cast keeps the 64 bits, so 18446744073709551615 becomes -1, the reverse of the
    // conversion that `NodeMaker` makes when it passes a signed number to `plist_new_uint`.
    case PLIST_UINT: return static_cast<std::int64_t>(scalarOf(node, plist_get_uint_val));
    case PLIST_REAL: return scalarOf(node, plist_get_real_val);
    case PLIST_STRING: return adopt(scalarOf(node, plist_get_string_val));
    case PLIST_ARRAY: return itemsOf(node);
    case PLIST_DICT: return entriesOf(node);
    default: return {};
  }
}

// Visitor that builds the library's node for each type of value and visits itself for nested
// items. Appending or setting an item gives it to its container, so the caller frees only the
// root.
struct NodeMaker {
  plist_t operator()(std::monostate) const { return plist_new_string(""); }
  plist_t operator()(bool value) const { return plist_new_bool(value); }
  plist_t operator()(std::int64_t value) const { return plist_new_uint(value); }
  plist_t operator()(double value) const { return plist_new_real(value); }
  plist_t operator()(const std::string& value) const { return plist_new_string(value.c_str()); }

  plist_t operator()(const PropertyList::Array& items) const {
    plist_t node = plist_new_array();
    for (const auto& item : items) plist_array_append_item(node, std::visit(*this, item.value()));
    return node;
  }

  plist_t operator()(const PropertyList::Dictionary& entries) const {
    plist_t node = plist_new_dict();
    for (const auto& [key, item] : entries) {
      plist_dict_set_item(node, key.c_str(), std::visit(*this, item.value()));
    }
    return node;
  }
};

template <class T>
std::optional<T> optionalOf(const PropertyList::Value& value) {
  const T* held = std::get_if<T>(&value);
  return held ? std::optional(*held) : std::nullopt;
}

template <class T>
const T& containerOf(const PropertyList::Value& value) {
  // The getters return references, so the fallback has to outlive the call.
  static const T empty;
  const T* held = std::get_if<T>(&value);
  return held ? *held : empty;
}

}  // namespace

std::optional<PropertyList> PropertyList::read(const std::string& path) {
  // One byte beyond the limit tells a file of exactly 1048576 bytes, which is accepted, from a
  // longer one, which would otherwise be cut off and look complete in size.
  const auto xml = readFile(path, largestFile + 1);
  if (!xml || xml->size() > largestFile) return {};
  // The parser is content with a file that breaks off between two entries.
  if (xml->find("</plist>") == xml->npos) return {};
  // Each level of nesting needs an opening tag of its own, so the number of tags bounds the depth
  // before the parser sees the text. Wide, shallow lists count against the limit as well.
  if (countOf("<dict", *xml) + countOf("<array", *xml) > mostContainers) return {};

  plist_t parsed = nullptr;
  plist_from_xml(xml->data(), xml->size(), &parsed);
  const OwnedNode root(parsed, plist_free);
  // Only a dictionary is accepted as the root; a lone array or string counts as unreadable.
  if (plist_get_node_type(parsed) != PLIST_DICT) return {};
  return PropertyList(valueOf(parsed));
}

std::string PropertyList::toXml() const {
  const OwnedNode root(std::visit(NodeMaker{}, value_), plist_free);
  char* xml = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(root.get(), &xml, &length);
  return adopt(xml);
}

std::optional<bool> PropertyList::boolean() const { return optionalOf<bool>(value_); }
std::optional<std::int64_t> PropertyList::integer() const {
  return optionalOf<std::int64_t>(value_);
}
std::optional<std::string> PropertyList::text() const { return optionalOf<std::string>(value_); }

std::optional<float> PropertyList::number() const {
  // Whole numbers are accepted as well, so 2 and 2.0 in a file read the same. Above 16777216 a
  // float can no longer hold every integer, and the result is rounded.
  if (const auto whole = integer()) return static_cast<float>(*whole);
  const auto real = optionalOf<double>(value_);
  // Refuses what a float cannot hold, such as 1e39. Infinity and NaN fail the comparison too.
  if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return *real;
  return {};
}

const PropertyList::Array& PropertyList::items() const { return containerOf<Array>(value_); }
const PropertyList::Dictionary& PropertyList::entries() const {
  return containerOf<Dictionary>(value_);
}

// Searches in order and returns the first match. A missing key gives a shared empty list, on which
// the operator works again, so a chain of keys needs no checks between its steps.
const PropertyList& PropertyList::operator[](std::string_view key) const {
  static const PropertyList absent;
  for (const auto& [name, item] : entries()) {
    if (name == key) return item;
  }
  return absent;
}

}  // namespace engine
