#pragma once

#include "engine/core/Service.h"

namespace engine {

/// The game as the engine sees it. The runtime owns it and tells it of the turns in its life.
class Application : public Service<Application> {
 public:
  virtual ~Application() = default;

  /// Sets the design size and hands the director the first scene.
  virtual void launched() = 0;
  /// The runtime itself stops and restarts the frames.
  virtual void suspended() = 0;
  virtual void resumed() = 0;
};

}  // namespace engine
