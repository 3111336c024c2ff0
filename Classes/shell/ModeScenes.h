#pragma once

#include <functional>
#include <memory>

namespace engine {
class Scene;
}

using SceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

/// How the menu builds the games that it starts, which it knows nothing else about. Each factory
/// finds the chosen mode in `gamemode`.
struct ModeScenes {
  SceneFactory classic;
  SceneFactory moon;
  SceneFactory training;
  SceneFactory added;
  SceneFactory match;
};
