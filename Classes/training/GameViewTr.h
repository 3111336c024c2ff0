#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"
#include "field/Bat.h"
#include "field/LandingStrip.h"
#include "field/PitchControls.h"
#include "field/PitchedBall.h"
#include "training/PracticeJudge.h"
#include "training/SelectionScreen.h"
#include "training/Tutorial.h"

/// The training field: one screen that never scrolls, with a cage behind the batter. It opens on
/// the selection screen, from which the player starts the tutorial or a practice against the chosen
/// pitch families. Nothing here scores or is saved; the HUD layer counts the pitches and hits.
class GameViewTr final : public engine::Layer, private Pitcher {
 public:
  GameViewTr();

  void touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

 private:
  void enteredStage() override;
  void update(float seconds) override { stepTime(seconds); }

  void stepTime(float seconds);
  void afterStep();
  void watchSwing();
  bool touch(BodyId body);
  bool hitBall();
  void countHit();
  void resetField();

  void startPractice();
  void showControls();
  void endPractice();
  void ballPitch() override;
  void freePitchButton();

  void beginerStart();
  void goPause();
  void pitchVisible();
  void goMenuButton();
  void gameViewInit();
  void resetGame();

  SelectionScreen selection_;
  Tutorial tutorial_;

  FlightState flight_;
  PlayWorld world_;
  PitchedBall ball_;
  Bat bat_;
  SwingTracker swings_;
  LandingStrip strip_;
  PracticeJudge judge_;

  // Made by the first practice.
  b2Body* cageBody_ = nullptr;
  std::optional<PitchControls> controls_;

  bool playStarted_ = false;
  std::vector<PitchFamily> familyList_;
};
