#pragma once

#include <memory>

#include "engine/scene/Scene.h"
#include "hud/GoldPanel.h"
#include "hud/HudLayer.h"
#include "hud/ParallaxDrive.h"
#include "hud/PauseOverlay.h"
#include "moon/MoonRecords.h"

class Fireworks;
class LifeBalls;
class Milestones;

/// The root layer of MOON-STAR and MOON-STAR2. It holds the play layer and the backgrounds, and
/// only shows what the play layer counts: balls, points and moons. When that ends the game, the
/// result screen follows.
class GameLayerMoon final : public HudLayer {
 public:
  static std::unique_ptr<engine::Scene> scene();

  GameLayerMoon();

 private:
  void enteredStage() override;
  void update(float seconds) override;

  PauseOverlay::Settings pauseSettings();
  void showScore();
  void showMoonCount();
  void gameover();
  void goOver();
  void goResult();
  void retryForInit();
  void inviteStart();

  MoonRecords records_;
  engine::Layer& gameView_;
  ParallaxDrive parallax_;
  LifeBalls& lifeBalls_;
  engine::Label& scoreLabel_;
  engine::Label& moonCountLabel_;
  Fireworks& fireworks_;
  Milestones& milestones_;
  GoldPanel goldPanel_;
  PauseOverlay pause_;
  int shownScore_ = 0;
  bool gameOverStarted_ = false;
};
