#pragma once

#include <memory>

#include "added/AddedMode.h"
#include "engine/scene/Scene.h"
#include "hud/GoldPanel.h"
#include "hud/HitResultCode.h"
#include "hud/HudLayer.h"
#include "hud/ParallaxDrive.h"
#include "hud/PauseOverlay.h"

class Fireworks;
class HitBanners;
class Milestones;
class OutIcons;

/// The root layer of BUNT, TOTAL, FASTER, GIANT and CUTTER. It holds the play layer and the
/// backgrounds, and keeps the game's books: flights add to the score, and the third out leads to
/// the result screen, where a good score opens the next mode.
class newGameLayer final : public HudLayer {
 public:
  /// For the mode in `gamemode`.
  static std::unique_ptr<engine::Scene> scene();

  explicit newGameLayer(AddedMode mode);

 private:
  void enteredStage() override { setScore(0); }
  void update(float) override { parallax_.follow(); }

  void ballout();
  void outRemove();
  void downball(HitResultCode code);
  void step(int newScore);
  void setScore(int score);
  void clearBack();

  void gameover();
  void goResult();
  void unlockNextMode() const;
  void retryForInit();
  void inviteStart();

  AddedMode mode_;
  engine::Layer& gameView_;
  PagedBackground& backGround2_;
  PagedBackground& backGround1_;
  ParallaxDrive parallax_;
  OutIcons& outIcons_;
  engine::Label& scoreLabel_;
  HitBanners& hitBanners_;
  Fireworks& fireworks_;
  Milestones& milestones_;
  GoldPanel goldPanel_;
  PauseOverlay pause_;
  bool gameoverFlag_ = false;
};
