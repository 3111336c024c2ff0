#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

/// Something the program did that can be noticed from outside without looking at the screen.
struct Event {
  enum class Kind { effect, music, musicStop, volume, host, post, box, log, missing, exit };
  using Value = std::variant<std::monostate, int, float, std::string>;

  Kind kind;
  std::string name;  ///< Empty where the kind has none.
  Value value;

  friend bool operator==(const Event&, const Event&) = default;
};

/// Tells one listener, such as a test, of every event. Without a listener only the log lines go
/// anywhere: to standard error.
class Journal : public Service<Journal> {
 public:
  using Listener = std::function<void(const Event&)>;

  explicit Journal(Listener listener = {}) : listener_(std::move(listener)) {}

  void record(Event::Kind kind, std::string_view name = {}, Event::Value value = {}) const;
  void log(std::string_view line) const;

  /// Logs a missing or broken resource, once for each name.
  void badResource(std::string_view name);

 private:
  Listener listener_;
  std::set<std::string, std::less<>> badResources_;
};

inline Journal& journal() { return Journal::current(); }

}  // namespace engine
