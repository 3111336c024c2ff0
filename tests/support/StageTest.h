#pragma once

#include "engine/scene/Scene.h"
#include "support/HarnessTest.h"

/// For testing one component: the engine and the sound cues run, and the stage is empty. No
/// progress has been loaded, and the events of the launch are already forgotten.
class StageTest : public HarnessTest {
 public:
  /// The default frame gives a window of 480 by 320; 1280 by 720 gives 480 by 270.
  explicit StageTest(int width = 960, int height = 640);

  /// The running scene, to add nodes to.
  engine::Scene& stage();
  /// Pushes a scene over the running one.
  void show(std::unique_ptr<engine::Scene> scene);
};
