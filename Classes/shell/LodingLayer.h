#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/ModeScenes.h"

/// The first scene: two splash pictures in turn, after which the main menu takes its place.
class LodingLayer : public engine::Layer {
 public:
  static std::unique_ptr<engine::Scene> scene(const ModeScenes& modeScenes);

  explicit LodingLayer(const ModeScenes& modeScenes);

 private:
  void replaceScene();
  void replaceSceneGo();

  ModeScenes modeScenes_;
  engine::Sprite& splash_;
};
