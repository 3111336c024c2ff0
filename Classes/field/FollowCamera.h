#pragma once

#include "engine/scene/Node.h"

/// Scrolls and zooms a play layer so that a batted ball stays near the left edge and never rises
/// above a set height on the screen.
class FollowCamera {
 public:
  /// The height is in design units.
  FollowCamera(engine::Node& layer, float ballHeightOnScreen);

  /// The layer's scale for a ball there. It never magnifies.
  float zoomFor(engine::Point ball) const;

  void follow(engine::Point ball);
  void returnHome();

 private:
  engine::Node& layer_;
  float ballHeightOnScreen_;
};
