/*
 * Starts an engine with an empty scene inside the constructor, so the frame size must be in the
 * settings before start, and the launch events are cleared last.
 */
#include "support/StageTest.h"

#include "engine/scene/Director.h"
#include "shell/GameApp.h"

using namespace engine;

StageTest::StageTest(int width, int height) {
  settings.width = width;
  settings.height = height;
  start(std::make_unique<GameApp>([] { return std::make_unique<Scene>(); }));
  forgetEvents();
}

Scene& StageTest::stage() { return *director().runningScene(); }

void StageTest::show(std::unique_ptr<Scene> scene) {
  dispatch([&] { director().pushScene(std::move(scene)); });
}
