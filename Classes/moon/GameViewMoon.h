#pragma once

#include "field/GoldPieces.h"
#include "field/PitchSequence.h"
#include "field/PlayLayer.h"
#include "moon/Minimap.h"
#include "moon/Moons.h"
#include "moon/StarGrid.h"

/// The play layer of MOON-STAR and MOON-STAR2: nine balls, batted into a sky of stars and moons.
/// There are no outs and no distances. A flight scores as it goes, and ends when the ball lands or
/// leaves the sky; the layer then clears the field, and after the last ball ends the game.
class GameViewMoon final : public PlayLayer {
 public:
  GameViewMoon();

 private:
  void enteredStage() override;
  void afterStep() override;
  bool isLastPitch() const override;
  void ballPitch() override;
  void pitchVisible() override;
  void resetGame() override;
  void resetField() override;

  void gameViewInit();
  void collect(engine::Point ball);
  void watchFlight(engine::Point ball);
  bool hasLeftTheSky(engine::Point ball) const;
  void watchSwing();
  void followFlight();
  void walkContacts();
  void land();
  void endFlight();

  PitchSequence pitches_;
  GoldPieces goldPieces_;
  Minimap minimap_;
  StarGrid stars_;
  Moons moons_;
};
