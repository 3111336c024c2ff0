#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger on the screen, in design units, whatever the zoom of the layer that gets it.
struct Touch {
  enum class Phase { began, moved, ended };

  int finger = 0;
  Point at;
  /// Where the finger was at its last event; `at` when it has just come down.
  Point previous;
};

}  // namespace engine
