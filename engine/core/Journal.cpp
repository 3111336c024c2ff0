/*
 * Passes events to the listener, and writes log lines to standard error when there is none. With a
 * listener, a bad resource arrives as two events, `missing` and then `log`; a repeated name yields
 * neither.
 */
#include "engine/core/Journal.h"

#include <fmt/core.h>

#include <cstdio>

namespace engine {

void Journal::record(Event::Kind kind, std::string_view name, Event::Value value) const {
  if (listener_) listener_({kind, std::string(name), std::move(value)});
}

void Journal::log(std::string_view line) const {
  if (listener_) {
    record(Event::Kind::log, line);
  } else {
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
  }
}

void Journal::badResource(std::string_view name) {
  if (!badResources_.emplace(name).second) return;
  record(Event::Kind::missing, name);
  log(fmt::format("missing or broken resource: {}", name));
}

}  // namespace engine
