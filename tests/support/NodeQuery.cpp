/*
 * Builds node predicates, each paired with a description for failure messages. The matchers own
 * copies of their strings, since a string_view argument may be gone by the time a query runs.
 */
#include "support/NodeQuery.h"

#include <fmt/core.h>

#include "tools/harness/Harness.h"

using engine::Node;

NodeQuery picture(std::string_view name) {
  return {fmt::format("picture \"{}\"", name),
          [name = std::string(name)](const Node& node) { return node.content().picture == name; }};
}

NodeQuery text(std::string_view whole) {
  return {fmt::format("text \"{}\"", whole),
          [whole = std::string(whole)](const Node& node) { return node.content().text == whole; }};
}

NodeQuery textContaining(std::string_view part) {
  return {fmt::format("text containing \"{}\"", part),
          [part = std::string(part)](const Node& node) {
            // Nodes without a text hold an empty optional here and never match.
            const auto shown = node.content().text;
            return shown && shown->find(part) != std::string::npos;
          }};
}

NodeQuery ofClass(std::string_view name) {
  return {fmt::format("class {}", name),
          [name = std::string(name)](const Node& node) { return classNameOf(node) == name; }};
}

NodeQuery tagged(int tag) {
  return {fmt::format("tag {}", tag), [tag](const Node& node) { return node.tag() == tag; }};
}

NodeQuery operator&&(NodeQuery first, NodeQuery second) {
  // Both queries are captured by value, so temporaries can be combined. The second matcher runs
  // only if the first one accepts the node. Descriptions join up too, as in: picture "flag.png"
  // and tag 3.
  return {
      fmt::format("{} and {}", first.description, second.description),
      [first, second](const Node& node) { return first.matches(node) && second.matches(node); }};
}
