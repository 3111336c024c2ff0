#pragma once

#include <map>
#include <set>

#include "baker/Drawing.h"

namespace baker {

/// Holds the palette and the shared parts, and turns sources that use them into plain drawings.
class Studio {
 public:
  using Values = std::map<std::string, std::string>;

  explicit Studio(const Path& art);

  const Path& art() const { return art_; }

  Drawing draw(const Path& source) { return draw(source, Element::read(source), {}); }
  /// Draws `root`, found in `source`, whose $names may also be among `values`.
  Drawing draw(const Path& source, Element root, Values values);

 private:
  /// Where an element was written, and what its names stand for there.
  struct Scope {
    Path file;
    Values values;
    std::set<std::string> privateIds;
    std::string idSuffix;
    int depth = 0;
  };

  void expand(Element& element, const Scope& scope);
  Element expandPart(const Element& use, const Scope& outer);
  const Element& part(const Path& file, const Scope& user);
  std::string substitute(std::string_view text, const Scope& scope) const;
  void requireTypeface(const std::string& family, const Path& user);

  Path art_;
  Values palette_;
  std::map<Path, Element> parts_;
  std::set<std::string> typefacesFound_;
  int partsUsed_ = 0;
};

}  // namespace baker
