#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node as large as the window that can listen to touches and to the back key. It is placed by
/// its lower left corner and zooms about its anchor, which starts at the centre.
class Layer : public Node {
 public:
  Layer();

  /// An enabled layer on stage gets every touch that no control takes.
  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool backKeyEnabled() const { return backKeyEnabled_; }
  void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }

  virtual void touchBegan(const Touch& /*touch*/) {}
  virtual void touchMoved(const Touch& /*touch*/) {}
  virtual void touchEnded(const Touch& /*touch*/) {}
  virtual void backKeyPressed() {}

 private:
  bool touchEnabled_ = false;
  bool backKeyEnabled_ = false;
};

}  // namespace engine
