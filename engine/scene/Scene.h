#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows. It can also be an ordinary child.
class Scene : public Node {
 public:
  Scene();
};

/// A scene whose only child is a new layer.
template <class LayerType, class... Arguments>
std::unique_ptr<Scene> sceneOf(Arguments&&... arguments) {
  auto scene = std::make_unique<Scene>();
  scene->add<LayerType>({}, std::forward<Arguments>(arguments)...);
  return scene;
}

}  // namespace engine
