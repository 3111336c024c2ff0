/*
 * Turns recorded events and scene nodes into the JSON of the driver's replies. What is absent,
 * such as an event's name or a node's text, is written as null instead of being left out, so a
 * reader finds the same keys in each event and each node.
 */
#include "tools/driver/Json.h"

#include <fmt/core.h>

#include "cli/ParseNumber.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

const char* nameOf(Event::Kind kind) {
  // Without a default case, compilers can warn when a kind is added that has no name here.
  switch (kind) {
    case Event::Kind::effect: return "effect";
    case Event::Kind::music: return "music";
    case Event::Kind::musicStop: return "musicStop";
    case Event::Kind::volume: return "volume";
    case Event::Kind::host: return "host";
    case Event::Kind::post: return "post";
    case Event::Kind::box: return "box";
    case Event::Kind::log: return "log";
    case Event::Kind::missing: return "missing";
    case Event::Kind::exit: return "exit";
  }
  return "";
}

template <class T>
Json orNull(const std::optional<T>& value) {
  // A Json made from nothing is null.
  return value ? Json(*value) : Json();
}

Json valueToJson(const Event::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) return *number;
  // Goes through toJson, because a float stored directly would be widened to a double and show
  // digits it never had.
  if (const auto* number = std::get_if<float>(&value)) return toJson(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  // Reached when the event holds none of the three types.
  return nullptr;
}

Json fourNumbers(float a, float b, float c, float d) {
  return Json::array({toJson(a), toJson(b), toJson(c), toJson(d)});
}

}  // namespace

// fmt writes the fewest digits that still read back as the same float, and these are parsed as a
// double. So 0.7f becomes "0.7" and then 0.7, where a plain conversion would give
// 0.699999988079071.
Json toJson(float number) { return orNull(parseNumber<double>(fmt::format("{}", number))); }

Json toJson(const RecordedEvent& event) {
  return {{"frame", event.frame},
          {"kind", nameOf(event.kind)},
          {"name", event.name.empty() ? Json() : Json(event.name)},
          {"value", valueToJson(event.value)}};
}

Json toJson(const Node& node) {
  const auto [picture, rect, text] = node.content();
  const Color color = node.color();
  const Rect box = node.boxOnScreen();
  // Two fields with four numbers differ in form: "box" ends with the right and top edges, "rect"
  // with a width and a height.
  return {{"class", classNameOf(node)},
          {"tag", orNull(node.tag())},
          {"z", node.z()},
          {"x", toJson(node.position().x)},
          {"y", toJson(node.position().y)},
          {"scaleX", toJson(node.scale().x)},
          {"scaleY", toJson(node.scale().y)},
          {"rotation", toJson(node.rotation())},
          {"color", {color.red, color.green, color.blue}},
          {"opacity", node.opacity()},
          {"visible", node.shown()},
          {"box", fourNumbers(box.x, box.y, box.right(), box.top())},
          {"picture", orNull(picture)},
          {"rect", rect ? fourNumbers(rect->x, rect->y, rect->width, rect->height) : Json()},
          {"text", orNull(text)}};
}
