#pragma once

#include "engine/scene/Timer.h"
#include "hud/BarPictures.h"

/// The time limit of a classic game: a bar across the top of the screen that pitches and outs
/// shorten and hits lengthen. It sheds sparks where it is cut and blinks red when it gets short.
class LifeBar : public engine::Node {
 public:
  LifeBar();

  /// Makes the bar full for a new game.
  void reset();

  /// Takes `cost` design units off its length.
  void cut(float cost);
  /// Lengthens the bar for a flight of that many points, but never beyond full.
  void refill(int points);
  /// Shows white for a moment.
  void flash() { bar_.flash(); }

  /// Low enough for a chance ball, but not empty.
  bool isLow() const;
  bool isEmpty() const;

  /// Stops the warning's blink where it is.
  void freezeWarning();
  void stopShaving() { shaving_.cancel(); }

 private:
  void setBarScale(float barScale, float tipOverlap);
  float tipX() const { return bar_.tip().position().x; }
  void lifebarGaruAni();
  void bunzuckStart();
  void stopWarning();

  BarPictures bar_;
  BarPictures warning_;
  float barMaxScaleX_;
  bool blinkStarted_ = false;
  engine::Task comingBlink_;
  /// The bar's scale as far as the sparks have followed it down.
  float shavePosition_ = 0;
  engine::Timer shaving_;
};
