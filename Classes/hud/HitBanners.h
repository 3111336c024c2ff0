#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "hud/HitResultCode.h"

/// Says what became of a batted ball: how far it flew, or what kind of hit it was. The banners stay
/// until they are cleared.
class HitBanners : public engine::Node {
 public:
  /// The end of a course, where a flight is stopped.
  struct Limit {
    float distance;  ///< In design units.
    int feet;        ///< What a flight that reaches it measures.
    std::string_view text;
    float size;
  };

  struct Settings {
    /// The height of "HOME RUN" and "NICE HOME RUN", in design units.
    float homeRunY = 230;
    std::optional<Limit> limit;
  };

  explicit HitBanners(const Settings& settings) : settings_(settings) {}

  void show(HitResultCode code, float distance);
  void clear() { removeAllChildren(); }

 private:
  void showLanding(float distance);

  Settings settings_;
};
