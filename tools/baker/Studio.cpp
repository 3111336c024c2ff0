/*
 * Turns sources that use $names and shared parts into plain drawings. A drawing's element tree is
 * expanded in place: names are replaced first, then the children are expanded, and last an element
 * that uses a part gives way to a group with an expanded copy of that part. Parts and checked
 * typefaces are kept from one drawing to the next, while the count that keeps ids apart starts
 * again with each.
 */
#include "baker/Studio.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <sstream>

namespace baker {
namespace {

// Ends the recursion of a part that reaches itself. The drawing is at depth 0, so sixteen parts
// may stand inside one another, and a use within the sixteenth fails.
constexpr int deepestNesting = 16;
constexpr std::array placementAttributes{"name",  "x",         "y",      "rotate",
                                         "scale", "transform", "opacity"};

// Splits each line at its first blank, so a value may hold blanks itself: "ink dark blue" gives
// "ink" the value "dark blue". A name that comes twice is an error, not an override.
Studio::Values readPalette(const Path& file) {
  Studio::Values palette;
  std::istringstream lines(readFile(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with("//")) continue;
    const size_t space = line.find(' ');
    if (space == line.npos ||
        !palette.emplace(line.substr(0, space), line.substr(space + 1)).second) {
      fail(file, fmt::format("\"{}\" is not a new name and its value", line));
    }
  }
  return palette;
}

void collectIds(const Element& element, std::set<std::string>& ids) {
  if (const std::string* id = element.find("id")) ids.insert(*id);
  for (const Element& child : element.children) collectIds(child, ids);
}

/// Adds the suffix to an attribute that defines one of the ids or refers to it.
void renameId(const std::string& attribute, std::string& value, const std::set<std::string>& ids,
              const std::string& suffix) {
  // The whole value has to match. With the suffix "-use2" and the id "glow", "glow" becomes
  // "glow-use2", "#glow" becomes "#glow-use2" and "url(#glow)" becomes "url(#glow-use2)".
  for (const std::string& id : ids) {
    if ((attribute == "id" && value == id) || (attribute == "href" && value == "#" + id)) {
      value += suffix;
    } else if (value == "url(#" + id + ")") {
      value.insert(value.size() - 1, suffix);
    }
  }
}

/// The group that puts a part where its user wants it.
Element placement(const Element& use) {
  const auto value = [&](const char* attribute, const char* otherwise) {
    return use.find(attribute) ? *use.find(attribute) : otherwise;
  };
  // SVG applies such a list from right to left: the part is scaled, then turned about its own
  // origin, then moved, and the user's own transform comes last.
  const std::string transform =
      fmt::format("{} translate({} {}) rotate({}) scale({})", value("transform", ""),
                  value("x", "0"), value("y", "0"), value("rotate", "0"), value("scale", "1"));
  return {.name = "g",
          .attributes = {{"transform", transform}, {"opacity", value("opacity", "1")}}};
}

bool isInstalled(const std::string& family) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr), FcPatternDestroy);
  // FcFontList returns only fonts that match the family, whereas fontconfig's usual matching would
  // offer a substitute for a missing one.
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
      FcFontList(nullptr, pattern.get(), nullptr), FcFontSetDestroy);
  return fonts && fonts->nfont > 0;
}

}  // namespace

Studio::Studio(const Path& art) : art_(art), palette_(readPalette(art / "palette.txt")) {}

Drawing Studio::draw(const Path& source, Element root, Values values) {
  // Counting afresh makes the ids depend on this drawing alone, not on what was drawn before it.
  partsUsed_ = 0;
  expand(root, {.file = source, .values = std::move(values)});
  return Drawing(source, std::move(root));
}

void Studio::expand(Element& element, const Scope& scope) {
  element.text = substitute(element.text, scope);
  for (auto& [attribute, value] : element.attributes) {
    value = substitute(value, scope);
    renameId(attribute, value, scope.privateIds, scope.idSuffix);
    // Checked after the substitution, so a typeface given as a $name is looked up by its real
    // name.
    if (attribute == "font-family") requireTypeface(value, scope.file);
  }
  for (Element& child : element.children) expand(child, scope);
  // The use's attributes already hold their final values here, so what it hands to the part was
  // worked out with the names of the place where it was written.
  if (element.name == "part") element = expandPart(element, scope);
}

Element Studio::expandPart(const Element& use, const Scope& outer) {
  const std::string* name = use.find("name");
  if (!name) fail(outer.file, "a part has no name");
  if (outer.depth == deepestNesting) fail(outer.file, "a part uses itself");
  Scope scope{.file = art_ / "parts" / (*name + ".svg"),
              .idSuffix = fmt::format("-use{}", ++partsUsed_),
              .depth = outer.depth + 1};
  // The ids come from this definition only. A part nested within it gets its own scope, with its
  // own ids and suffix.
  const Element& definition = part(scope.file, outer);
  collectIds(definition, scope.privateIds);

  for (const auto& [attribute, value] : use.attributes) {
    // Catches misspelt parameters, which would otherwise have no effect.
    if (!definition.find(attribute) && std::ranges::count(placementAttributes, attribute) == 0) {
      fail(outer.file, fmt::format("part \"{}\" has no parameter \"{}\"", *name, attribute));
    }
  }
  // The attributes of the definition's root are its parameters, and their values are the defaults.
  // A default may itself use the palette and the parameters that this loop has already set.
  for (const auto& [parameter, otherwise] : definition.attributes) {
    const std::string* given = use.find(parameter);
    scope.values.emplace(parameter, given ? *given : substitute(otherwise, scope));
  }

  Element group = placement(use);
  // Copied, because the expansion changes elements and the stored definition must stay as it was
  // read for the next use.
  group.children = definition.children;
  for (Element& child : group.children) expand(child, scope);
  return group;
}

// Reads a part at its first use. The reference stays valid when further parts are added, since a
// std::map does not move its entries.
const Element& Studio::part(const Path& file, const Scope& user) {
  if (!parts_.contains(file)) {
    if (!exists(file)) fail(user.file, fmt::format("there is no part {}", file.string()));
    parts_.emplace(file, Element::read(file));
  }
  return parts_.at(file);
}

// Copies the text up to each $, then puts in the value of the letters and digits that follow. With
// "ink" as "#222", "$$5 $ink." becomes "$5 #222.". Inserted values are not searched for further
// names.
std::string Studio::substitute(std::string_view text, const Scope& scope) const {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
      continue;
    }
    // The unsigned type matters: isalnum is undefined for negative values, which the bytes of
    // UTF-8 text can be in a plain char.
    const std::string name(text.begin(), std::ranges::find_if_not(text, [](unsigned char letter) {
                             return std::isalnum(letter);
                           }));
    // A parameter hides a palette entry of the same name.
    const Values& values = scope.values.contains(name) ? scope.values : palette_;
    if (!values.contains(name)) {
      fail(scope.file, fmt::format("${} is neither a parameter nor in the palette", name));
    }
    result += values.at(name);
    text.remove_prefix(name.size());
  }
  return result.append(text);
}

// The renderer would quietly use some other typeface, and the result would differ between machines.
void Studio::requireTypeface(const std::string& family, const Path& user) {
  // The insertion tells whether the family is new, so later uses skip the lookup. The whole
  // attribute value counts as one name; a list with commas is not split.
  if (typefacesFound_.insert(family).second && !isInstalled(family)) {
    fail(user, fmt::format("the typeface \"{}\" is not installed", family));
  }
}

}  // namespace baker
