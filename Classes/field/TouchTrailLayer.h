#pragma once

#include <map>

#include "engine/scene/Layer.h"

class BladeTrail;

/// Draws a ribbon behind every finger on the screen: white, or golden for the owner of the gold
/// bat. It is only decoration; the play layer reads the swing from the same touches by itself.
class TouchTrailLayer : public engine::Layer {
 public:
  TouchTrailLayer();

  void touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

 private:
  /// A trail stays for as long as its finger is down.
  std::map<int, BladeTrail*> trailsByTouch_;
};
