/*
 * Wraps a libplist dictionary in an object that owns it and frees it with plist_free. Values set
 * on it become nodes that the dictionary owns from then on. Only its top level can be inspected,
 * and text goes in and out as XML.
 */
#include "baker/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>

namespace baker {
namespace {

using Allocation = std::unique_ptr<void, decltype(&std::free)>;

}  // namespace

PropertyList::PropertyList() : PropertyList(plist_new_dict()) {}

PropertyList::PropertyList(void* dictionary) : dictionary_(dictionary, plist_free) {}

PropertyList PropertyList::read(const Path& file) {
  const std::string xml = readFile(file);
  plist_t root = nullptr;
  // `root` stays null if parsing fails, and a null node has no dictionary type, so the check below
  // catches both cases.
  plist_from_xml(xml.data(), xml.size(), &root);
  if (plist_get_node_type(root) != PLIST_DICT) fail(file, "is not a property-list dictionary");
  return PropertyList(root);
}

void PropertyList::set(const std::string& key, int value) {
  // The node is unsigned, so `value` must not be negative.
  plist_dict_set_item(dictionary_.get(), key.c_str(), plist_new_uint(value));
}

void PropertyList::set(const std::string& key, double value) {
  plist_dict_set_item(dictionary_.get(), key.c_str(), plist_new_real(value));
}

void PropertyList::set(const std::string& key, const std::string& value) {
  plist_dict_set_item(dictionary_.get(), key.c_str(), plist_new_string(value.c_str()));
}

void PropertyList::set(const std::string& key, PropertyList dictionary) {
  // The outer dictionary now owns the node. Without the release it would be freed twice.
  plist_dict_set_item(dictionary_.get(), key.c_str(), dictionary.dictionary_.release());
}

std::vector<std::string> PropertyList::strings() const {
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(dictionary_.get(), &iterator);
  const Allocation owner(iterator, std::free);
  std::vector<std::string> strings;
  plist_t value = nullptr;
  do {
    plist_dict_next_item(dictionary_.get(), iterator, nullptr, &value);
    // The pass after the last item gets a null value, which is not a string, so it adds nothing
    // and ends the loop. An empty dictionary makes just that pass.
    if (PLIST_IS_STRING(value)) strings.emplace_back(plist_get_string_ptr(value, nullptr));
  } while (value);
  return strings;
}

std::string PropertyList::toXml() const {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(dictionary_.get(), &xml, &length);
  // Frees libplist's buffer after the returned string has copied it.
  const Allocation owner(xml, std::free);
  return {xml, length};
}

}  // namespace baker
