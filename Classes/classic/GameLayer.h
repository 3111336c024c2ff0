#pragma once

#include "classic/TimeOfDay.h"
#include "engine/scene/Scene.h"
#include "hud/GoldPanel.h"
#include "hud/HitResultCode.h"
#include "hud/HudLayer.h"
#include "hud/ParallaxDrive.h"
#include "hud/PauseOverlay.h"

class BackGround1;
class BackGround2;
class Fireworks;
class HitBanners;
class LifeBar;
class Milestones;
class StepLabels;

/// The root layer of MINOR and MAJOR. It holds the play layer and the backgrounds, and keeps the
/// game's books: pitches and outs drain the life bar, flights score and refill it, and when it has
/// run out the result screen follows.
class GameLayer final : public HudLayer {
 public:
  static std::unique_ptr<engine::Scene> scene();

  GameLayer();

 private:
  void enteredStage() override;
  void update(float seconds) override;
  PauseOverlay::Settings pauseSettings();

  void pitchButton();
  void ballout();
  void outRemove();
  void downball(HitResultCode code);
  void step(int newScore);
  void offerChance();
  void clearBack();
  void levelStepUp();
  void addToScore(int points);

  void gameover();
  void goOver();
  void goResult();
  void retryForInit();
  void inviteStart();

  engine::Layer& gameView_;
  BackGround2& farBackground_;
  BackGround1& nearBackground_;
  ParallaxDrive parallax_;
  LifeBar& lifeBar_;
  engine::Label& scoreLabel_;
  StepLabels& stepLabels_;
  HitBanners& hitBanners_;
  Fireworks& fireworks_;
  Milestones& milestones_;
  GoldPanel goldPanel_;
  PauseOverlay pause_;
  TimeOfDay skyTintStage_;
  bool gameOverStarted_ = false;
};
