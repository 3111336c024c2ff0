#pragma once

#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/Clock.h"
#include "jni/JavaBridge.h"

/// The game inside a Java activity. The activity owns the drawing surface and the frame loop, and
/// makes every call on its drawing thread.
class JavaGame {
 public:
  /// Starts the engine. The game itself waits for a surface.
  JavaGame(JavaVM& machine, std::string resourceFolder, std::string dataFolder);

  /// Launches the game on a surface of that many pixels. A later call means that the surface
  /// has been made anew: the game goes on as it was.
  void initialise(int width, int height);

  /// Runs and draws one frame. False once the game has ended itself.
  bool frame();

  /// `pixel` is counted from the surface's top left.
  void touch(engine::Touch::Phase phase, int finger, engine::Point pixel);
  void backKey();
  void pause();
  void resume();

 private:
  engine::Clock clock_;
  JavaBridge bridge_;
  engine::Runtime runtime_;
  bool launched_ = false;
};
