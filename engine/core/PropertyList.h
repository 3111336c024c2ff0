#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// One value of an XML property list. Asking for what is not there gives an empty answer, so a
/// reader can walk a damaged file without testing every step.
class PropertyList {
 public:
  using Array = std::vector<PropertyList>;
  using Dictionary = std::vector<std::pair<std::string, PropertyList>>;
  using Value =
      std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary>;

  PropertyList() = default;
  explicit PropertyList(Value value) : value_(std::move(value)) {}

  /// The dictionary that a file holds; nothing if the file is absent, oversized or damaged.
  static std::optional<PropertyList> read(const std::string& path);
  std::string toXml() const;

  const Value& value() const { return value_; }
  std::optional<bool> boolean() const;
  std::optional<std::int64_t> integer() const;
  std::optional<float> number() const;  ///< An integer or a real, if it is finite as a float.
  std::optional<std::string> text() const;
  const Array& items() const;
  const Dictionary& entries() const;
  const PropertyList& operator[](std::string_view key) const;

 private:
  Value value_;
};

}  // namespace engine
