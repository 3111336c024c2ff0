#pragma once

#include "classic/LeaguePitcher.h"
#include "classic/StepCeremony.h"
#include "field/FieldLayer.h"
#include "field/GoldPieces.h"

/// The play layer of MINOR and MAJOR: the field on which the ball is pitched, struck and flown.
/// What the leagues add to a ball field is their ladder of steps, with its chance balls and its
/// ceremonies. The life bar, the score and the end of the game are the HUD layer's.
class GameView final : public FieldLayer {
 public:
  GameView();

 private:
  void enteredStage() override;
  void afterStep() override;
  bool touchesLocked() const override { return ceremony_.running(); }

  void pitchRequested() override;
  bool isLastPitch() const override;
  int nextPitchCode() override { return pitcher_.nextCode(); }
  int nextBall() override { return pitcher_.previewCode(history_); }
  void creatBall(int code) override;
  void countFinish(Finish finish) override;

  void resetGame() override;
  void resetField() override;
  void viewGameover() override;
  void gameViewInit();

  LeaguePitcher pitcher_;
  GoldPieces goldPieces_;
  StepCeremony ceremony_;
  bool gameIsOver_ = false;
};
