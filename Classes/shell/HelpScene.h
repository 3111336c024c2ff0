#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// The instructions: one tall picture that the player scrolls.
class HelpScene : public engine::Layer {
 public:
  static std::unique_ptr<engine::Scene> scene();

  HelpScene();

 private:
  void closeMenuCallBack();
};
