#pragma once

#include "engine/scene/Scene.h"
#include "hud/HudLayer.h"
#include "hud/PauseOverlay.h"

/// The root layer of TRAINING. Over the field it draws the ways out, which are the back button on
/// the selection screen and the back icon in a practice, and it counts the hits and the pitches.
class GameLayerTr final : public HudLayer {
 public:
  static std::unique_ptr<engine::Scene> scene();

  GameLayerTr();

  void touchBegan(const engine::Touch& touch) override;

 private:
  PauseOverlay::Settings pauseSettings();

  void topBack();
  void ballCountIncre();
  void ballCountHitIncre();
  void showCounts();
  void ballout();
  void outRemove();

  void endPractice();
  void retry();
  void goMenu();

  engine::Layer& gameView_;
  PauseOverlay pause_;
  engine::Node& backIcon_;
  engine::Menu& backButton_;
  engine::Label& counterLabel_;

  int pitchCount_ = 0;
  int hitCount_ = 0;
  bool outRegistered_ = false;  ///< While an out is being shown, no hit counts.
};
