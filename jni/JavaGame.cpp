/*
 * Drives the engine from the activity's calls, and holds back frames, input and pauses until the
 * first surface has launched the game.
 */
#include "jni/JavaGame.h"

#include <utility>

#include "Launch.h"

using namespace engine;

// Members are built in the order of their declaration, so the clock and the bridge exist before
// the runtime starts.
JavaGame::JavaGame(JavaVM& machine, std::string resourceFolder, std::string dataFolder)
    : bridge_(machine),
      runtime_({.resourceFolder = std::move(resourceFolder), .dataFolder = std::move(dataFolder)}) {
}

void JavaGame::initialise(int width, int height) {
  // Sets the flag and tells whether it was set before, so the launch happens once.
  if (std::exchange(launched_, true)) {
    runtime_.renderer().contextLost();
    return;
  }
  // The frame size goes in before the launch, so that the game is made with it in place.
  viewport().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  runtime_.launch(makeGame());
}

bool JavaGame::frame() {
  if (launched_ && !runtime_.inBackground()) {
    runtime_.step();
    runtime_.draw();
  }
  return !director().ended();
}

void JavaGame::touch(Touch::Phase phase, int finger, Point pixel) {
  if (launched_) runtime_.queueTouch(phase, finger, viewport().toDesign(pixel));
}

void JavaGame::backKey() {
  if (launched_) director().backKey();
}

void JavaGame::pause() {
  if (launched_) runtime_.enterBackground();
}

void JavaGame::resume() {
  if (launched_) runtime_.enterForeground();
}
