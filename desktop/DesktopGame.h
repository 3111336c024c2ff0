#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/DesktopOptions.h"
#include "desktop/TouchQueue.h"
#include "desktop/Window.h"
#include "engine/app/Runtime.h"
#include "shell/FrameClock.h"

union SDL_Event;

/// The game in an open window: it hands the window's events to the engine and runs the frames.
class DesktopGame {
 public:
  DesktopGame(Window& window, const DesktopOptions& options,
              std::unique_ptr<engine::Application> application);

  /// Runs sixty frames a second until the game ends itself or the window is closed.
  void run();

  /// Takes the waiting events, then runs and shows one frame unless the window is minimised.
  void runFrame();
  bool finished() const;

 private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void addMouseTouch(engine::Touch::Phase phase, int x, int y);
  void addFingerTouch(engine::Touch::Phase phase, const SDL_Event& event);
  /// `share` runs from (0, 0) at the window's top left to (1, 1) at its bottom right.
  void addTouch(engine::Touch::Phase phase, int finger, engine::Point share);

  Window& window_;
  FrameClock clock_;
  DesktopHost host_;
  engine::Runtime runtime_;
  TouchQueue touches_;
  bool closed_ = false;
};
