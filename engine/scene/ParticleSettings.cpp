/*
 * Turns a property list from the resource folder into the settings of a particle effect, or into
 * nothing. The texture and a capacity within range are demanded first. A Reader then converts the
 * other values, using a default for whatever is absent and clearing one flag when something is
 * there but malformed. That flag is consulted once all fields have been read, so a single bad
 * value rejects the whole file.
 */
#include "engine/scene/ParticleSettings.h"

#include "engine/core/Folders.h"
#include "engine/core/PropertyList.h"

namespace engine {
namespace {

// Bounds what a file can ask for, since ParticleSystem reserves room for its full capacity when it
// is made.
constexpr int mostParticles = 10000;

/// Reads the values of one file and remembers whether any was there but malformed.
class Reader {
 public:
  explicit Reader(const PropertyList& file) : file_(file) {}
  bool sound() const { return sound_; }

  float number(std::string_view key) { return numberOf(file_[key]); }

  Point point(std::string_view key) {
    const auto [x, y] = numbersOf<2>(file_[key]);
    return {x, y};
  }

  Varied<float> varied(std::string_view key) {
    const auto [mean, spread] = numbersOf<2>(file_[key]);
    return {mean, spread};
  }

  Varied<ParticleColor> color(std::string_view key) {
    // An absent colour becomes two blank items here, each of which then reads as four zeros
    // without a complaint.
    const auto pair = itemsOf<2>(file_[key]);
    return {numbersOf<4>(pair[0]), numbersOf<4>(pair[1])};
  }

  Blend blend(std::string_view key) {
    // Without this, an absent blending would reach factorOf as two blank items, which match no
    // factor name and would reject the file.
    if (absent(file_[key])) return {};
    const auto pair = itemsOf<2>(file_[key]);
    return {factorOf(pair[0]), factorOf(pair[1])};
  }

 private:
  static bool absent(const PropertyList& value) {
    return std::holds_alternative<std::monostate>(value.value());
  }

  float numberOf(const PropertyList& value) {
    // Tests whether there is a number, not whether it differs from zero, so a written 0 counts as
    // sound.
    sound_ &= absent(value) || value.number();
    return value.number().value_or(0);
  }

  template <std::size_t count>
  PropertyList::Array itemsOf(const PropertyList& value) {
    PropertyList::Array items = value.items();
    // The size must be compared before the resize, which makes it match. The resize lets callers
    // index up to count even when the array was short: one item where two belong clears the flag
    // and gains a blank second one.
    sound_ &= absent(value) || items.size() == count;
    items.resize(count);
    return items;
  }

  template <std::size_t count>
  std::array<float, count> numbersOf(const PropertyList& value) {
    std::array<float, count> numbers{};
    std::ranges::transform(itemsOf<count>(value), numbers.begin(),
                           [this](const PropertyList& item) { return numberOf(item); });
    return numbers;
  }

  Blend::Factor factorOf(const PropertyList& value) {
    if (value.text() == "sourceAlpha") return Blend::Factor::sourceAlpha;
    if (value.text() == "oneMinusSourceAlpha") return Blend::Factor::oneMinusSourceAlpha;
    // An unknown name still yields a factor, but it marks the file as malformed.
    sound_ &= value.text() == "one";
    return Blend::Factor::one;
  }

  // Held by reference, so the list must outlive the reader.
  const PropertyList& file_;
  bool sound_ = true;
};

}  // namespace

std::optional<ParticleSettings> ParticleSettings::read(std::string_view file) {
  const auto list = PropertyList::read(folders().resource(file));
  if (!list) return {};
  const auto texture = (*list)["texture"].text();
  const auto capacity = (*list)["capacity"].number().value_or(0);
  // A capacity that is absent or no number has become 0 by now and is refused. A fraction passes
  // and is cut off below: 2.9 gives 2.
  if (!texture || capacity < 1 || capacity > mostParticles) return {};

  Reader reader(*list);
  const ParticleSettings settings{
      .texture = *texture,
      .blend = reader.blend("blend"),
      .capacity = static_cast<int>(capacity),
      .emissionRate = reader.number("emissionRate"),
      .duration = reader.number("duration"),
      .life = reader.varied("life"),
      .positionSpread = reader.point("positionSpread"),
      .angle = reader.varied("angle"),
      .speed = reader.varied("speed"),
      .gravity = reader.point("gravity"),
      .radialAcceleration = reader.varied("radialAcceleration"),
      .tangentialAcceleration = reader.varied("tangentialAcceleration"),
      .startSize = reader.varied("startSize"),
      .endSize = reader.varied("endSize"),
      .startSpin = reader.varied("startSpin"),
      .endSpin = reader.varied("endSpin"),
      .startColor = reader.color("startColor"),
      .endColor = reader.color("endColor"),
  };
  return reader.sound() ? std::optional(settings) : std::nullopt;
}

}  // namespace engine
