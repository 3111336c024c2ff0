#pragma once

#include "engine/core/Service.h"

namespace engine {

/// The game as the engine sees it. The runtime owns it and tells it of the turns in its life.
class Application : public Service<Application> {
 public:
  virtual ~Application() = default;

  /// Sets the design size and hands the director the first scene.
  virtual void didFinishLaunching() = 0;
  /// The runtime itself stops and restarts the frames.
  virtual void didEnterBackground() = 0;
  virtual void willEnterForeground() = 0;
};

}  // namespace engine
