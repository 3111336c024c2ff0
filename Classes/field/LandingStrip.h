#pragma once

#include "field/PlayWorld.h"

/// The field has no floor. When a ball comes down, a strip of one is put under it to land on.
class LandingStrip {
 public:
  struct Settings {
    Slot marker{3, 3};
    float height = 30;  ///< A ball below this many design units is coming down.
  };

  LandingStrip(PlayWorld& world, const Settings& settings);

  /// Lays the strip under a ball that is coming down, once in a flight.
  void watch(engine::Point ball);
  /// The same, but with its centre at a given point of the layer.
  void watch(engine::Point ball, engine::Point centre);

  bool laid() const { return landingBody_ != nullptr; }
  void clear() { world_.destroy(landingBody_); }

 private:
  PlayWorld& world_;
  Settings settings_;
  b2Body* landingBody_ = nullptr;
};
