/*
 * Gives a layer the design size in force when it is built.
 */
#include "engine/scene/Layer.h"

#include "engine/gfx/Viewport.h"

namespace engine {

Layer::Layer() {
  setSize(windowSize());
  setAnchor(anchors::centre);
  placeByCorner();
}

}  // namespace engine
