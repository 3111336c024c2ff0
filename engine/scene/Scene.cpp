/*
 * Sets up a node as large as the window, with a central anchor.
 */
#include "engine/scene/Scene.h"

#include "engine/gfx/Viewport.h"

namespace engine {

Scene::Scene() {
  setSize(windowSize());
  setAnchor(anchors::centre);
  placeByCorner();
}

}  // namespace engine
