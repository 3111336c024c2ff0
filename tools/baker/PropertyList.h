#pragma once

#include <memory>

#include "baker/Files.h"

namespace baker {

/// A property-list dictionary, to be built up and written, or read and inspected.
class PropertyList {
 public:
  PropertyList();
  /// Fails unless the file holds a dictionary in XML.
  static PropertyList read(const Path& file);

  void set(const std::string& key, int value);
  void set(const std::string& key, double value);
  void set(const std::string& key, const std::string& value);
  void set(const std::string& key, PropertyList dictionary);

  /// Those of the dictionary's values that are strings.
  std::vector<std::string> strings() const;
  std::string toXml() const;

 private:
  explicit PropertyList(void* dictionary);

  std::unique_ptr<void, void (*)(void*)> dictionary_;
};

}  // namespace baker
