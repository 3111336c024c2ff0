#pragma once

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/NotificationCenter.h"
#include "engine/gfx/Fonts.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Viewport.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/MessageBoxes.h"

namespace engine {

struct RuntimeSettings {
  Size frameSize;  ///< In pixels.
  std::string resourceFolder;
  std::string dataFolder;
  Audio::Output sound = Audio::Output::device;
  Journal::Listener listener;
};

/// The whole engine, as a host drives it. It owns every service but the two that the host brings:
/// a `Clock` and a `HostBridge`, which must outlive it.
class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings);
  ~Runtime();

  void launch(std::unique_ptr<Application> application);

  /// One frame without drawing: queued touches, actions, updates and timers.
  /// In the background it does nothing.
  void step();
  /// Draws the frame and returns the number of draw calls.
  int draw();

  /// For the start of the next frame. What must happen at once goes to the director instead.
  void queueTouch(Touch::Phase phase, int finger, Point at);

  void enterBackground();
  void enterForeground();
  bool inBackground() const { return inBackground_; }

  Renderer& renderer() { return renderer_; }

 private:
  Journal journal_;
  Folders folders_;
  KeyValueStore store_;
  NotificationCenter notifications_;
  Viewport viewport_;
  Renderer renderer_;
  Pictures pictures_;
  Fonts fonts_;
  Audio audio_;
  Keyboard keyboard_;
  std::unique_ptr<Application> application_;
  Director director_;
  MessageBoxes messageBoxes_;

  std::vector<std::function<void()>> touches_;
  double lastFrameTime_;
  bool inBackground_ = false;
};

}  // namespace engine
