#pragma once

#include <string>
#include <utility>
#include <vector>

#include "baker/Files.h"

namespace baker {

/// An XML element as a plain value. A run of text is an element without a name.
struct Element {
  /// Reads a file's root element. Fails if the file is not well formed.
  static Element read(const Path& file);

  /// The attribute's value, or null if the element has none of that name.
  const std::string* find(std::string_view attribute) const;
  std::string toXml() const;

  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  std::string text;
};

/// An attribute that must hold exactly `count` numbers, or the element's `file` fails.
std::vector<double> numbersOf(const Element& element, std::string_view attribute, size_t count,
                              const Path& file);
double numberOf(const Element& element, std::string_view attribute, const Path& file);

}  // namespace baker
