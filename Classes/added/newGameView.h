#pragma once

#include <memory>
#include <vector>

#include "added/ModeFeature.h"
#include "field/FieldLayer.h"
#include "field/GoldPieces.h"
#include "field/PitchSequence.h"

struct AddedMode;

/// The play layer of BUNT, TOTAL, FASTER, GIANT and CUTTER: a ball field that is laid out, and
/// pitched on, as its mode's description says. The outs, the score and the end of the game are the
/// HUD layer's.
class newGameView final : public FieldLayer {
 public:
  explicit newGameView(const AddedMode& mode);

 private:
  void enteredStage() override { startGame(); }
  void setOutField() override;
  void afterStep() override;

  void pitchRequested() override;
  int nextPitchCode() override { return pitches_.next(); }
  void touch(BodyId body) override;
  void countFinish(Finish finish) override;
  void pitchVisible() override;
  void viewGameover() override;
  void resetGame() override;
  void resetField() override;

  void gameViewInit() { restartGame(); }
  void watchFlight();
  void cutBat(engine::Point at);

  PitchWindow pitchWindow_;
  PitchSequence pitches_;
  GoldPieces goldPiece_;
  std::vector<std::unique_ptr<ModeFeature>> features_;
};
