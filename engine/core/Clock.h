#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace engine {

/// The program's only source of time. This one is the system's; a test puts its own in its place.
class Clock : public Service<Clock> {
 public:
  virtual ~Clock() = default;

  /// Seconds since some fixed moment, never going back. Frame times are its differences.
  virtual double elapsedSeconds() const;

  /// Whole seconds since 1970.
  virtual std::int64_t calendarSeconds() const;
};

}  // namespace engine
