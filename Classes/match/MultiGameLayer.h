#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "hud/HitResultCode.h"
#include "hud/HudLayer.h"
#include "hud/ParallaxDrive.h"
#include "hud/PauseOverlay.h"
#include "match/Handshake.h"
#include "match/MatchResult.h"
#include "match/Rematch.h"

class Fireworks;
class HitBanners;
class Milestones;
class RaceBars;
class RaceFaces;

/// The root layer of an online match. It holds the play layer and the backgrounds, turns this
/// player's hits and the opponent's messages into the race between two bars, and leads from the
/// handshake through the result to a rematch or back to the menu. Pausing stops only this side.
class MultiGameLayer final : public HudLayer {
 public:
  static std::unique_ptr<engine::Scene> scene();

  MultiGameLayer();

 private:
  void update(float seconds) override;

  PauseOverlay::Settings pauseSettings();
  void observeOpponent();

  // The start.
  void beginStart();
  void startFirstRace();
  void startRace();
  void goAniEnd();
  void removeObjForRetry();

  // The race.
  void downball(HitResultCode code);
  void step(int newScore);
  void ballout();
  void clearBack();
  void youTimeBarMove();
  void youHomerun();
  void youOut();

  // The end.
  void gameover(MatchResult result);
  void goOver();
  void goResult();
  void gameoverGoMain();
  void inviteStart() { gameoverGoMain(); }
  void leaveMatch();

  PagedBackground& backGround2_;
  PagedBackground& backGround1_;
  engine::Layer& gameView_;
  ParallaxDrive parallax_;
  RaceBars& bars_;
  RaceFaces& faces_;
  engine::Label& scoreLabel_;
  HitBanners& hitBanners_;
  Fireworks& fireworks_;
  Milestones& milestones_;
  PauseOverlay pause_;
  Handshake handshake_;
  Rematch rematch_;

  engine::Handle<> startBanner_;
  /// Nothing while the race is open.
  std::optional<MatchResult> matchResult_;
  bool loadingStopSent_ = false;
  bool touchesBeforePause_ = false;
};
