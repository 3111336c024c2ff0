#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node that can take a touch for itself. Shown controls are asked before any layer: the menus
/// first, and within each rank the topmost first.
class Control : public Node {
 public:
  enum class Rank { menu, widget };

  explicit Control(Rank rank) : rank_(rank) {}
  Rank rank() const { return rank_; }

  /// Returns true to keep the touch to its end.
  virtual bool takeTouch(const Touch& touch) = 0;
  /// These two also come when the control has meanwhile been hidden or has left the stage.
  virtual void dragTouch(const Touch& touch) = 0;
  virtual void releaseTouch(const Touch& touch) = 0;

 private:
  Rank rank_;
};

}  // namespace engine
