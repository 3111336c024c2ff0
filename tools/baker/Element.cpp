/*
 * Reads XML into plain values, writes such values back as XML, and parses numbers out of
 * attributes. On reading, libxml2 builds a document and convert copies it recursively into
 * strings, so the result does not depend on the document once that is freed. The number readers
 * end the program through fail when an attribute does not hold what was asked for.
 */
#include "baker/Element.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <iterator>
#include <memory>
#include <sstream>

namespace baker {
namespace {

// A null pointer stands for absent text in libxml2, and a std::string must not be built from one.
std::string toString(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Names lose their namespace prefix, and comments and processing instructions are skipped. Text
// keeps its place among the child elements.
Element convert(const xmlNode& node) {
  Element element{.name = toString(node.name)};
  for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
    // An attribute with an empty value has no child node to read from.
    element.attributes.emplace_back(
        toString(attribute->name),
        attribute->children ? toString(attribute->children->content) : "");
  }
  for (const xmlNode* child = node.children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) element.children.push_back(convert(*child));
    // CDATA sections arrive here as text too, because read passes XML_PARSE_NOCDATA.
    if (child->type == XML_TEXT_NODE)
      element.children.push_back({.text = toString(child->content)});
  }
  return element;
}

std::string escape(std::string_view text) {
  std::string escaped;
  for (char letter : text) {
    switch (letter) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += letter;
    }
  }
  return escaped;
}

}  // namespace

Element Element::read(const Path& file) {
  const std::string xml = readFile(file);
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), file.c_str(), "UTF-8",
                    XML_PARSE_NONET | XML_PARSE_NOCDATA),
      xmlFreeDoc);
  if (!document) fail(file, "is not well-formed XML");
  return convert(*xmlDocGetRootElement(document.get()));
}

// The result points into attributes, so it holds only until that list changes. If a name occurs
// twice, the first one wins.
const std::string* Element::find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

std::string Element::toXml() const {
  if (name.empty()) return escape(text);
  std::string xml = "<" + name;
  for (const auto& [key, value] : attributes) xml += fmt::format(" {}=\"{}\"", key, escape(value));
  xml += '>';
  for (const Element& child : children) xml += child.toXml();
  return xml + "</" + name + ">";
}

std::vector<double> numbersOf(const Element& element, std::string_view attribute, size_t count,
                              const Path& file) {
  const std::string* value = element.find(attribute);
  std::istringstream stream(value ? *value : "");
  const std::vector<double> numbers(std::istream_iterator<double>(stream), {});
  // Reading stops at the first thing that is no number. For "12;" that is before the end, so the
  // value fails although one number was read. A missing attribute counts as holding no numbers.
  if (numbers.size() != count || !stream.eof()) {
    fail(file, fmt::format("\"{}\" must hold {} number(s)", attribute, count));
  }
  return numbers;
}

double numberOf(const Element& element, std::string_view attribute, const Path& file) {
  return numbersOf(element, attribute, 1, file).front();
}

}  // namespace baker
