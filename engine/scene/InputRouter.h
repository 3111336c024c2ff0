#pragma once

#include <map>

#include "engine/scene/Control.h"
#include "engine/scene/Handle.h"

namespace engine {

/// Decides who gets a touch or the back key.
class InputRouter {
 public:
  /// The overlay's controls are asked before the scene's.
  void touch(Node& scene, Node& overlay, Touch::Phase phase, int finger, Point at);
  static void backKey(Node& scene);

 private:
  struct Finger {
    Point at;
    std::optional<Handle<Control>> keeper;
  };

  void begin(Node& scene, Node& overlay, const Touch& touch);

  std::map<int, Finger> fingers_;
};

}  // namespace engine
