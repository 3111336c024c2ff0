#pragma once

#include "bench/Figures.h"
#include "support/PlayTest.h"

/// The whole game with its sound, played by touch as in the tests, while every frame is drawn and
/// timed. A frame that brings a new scene counts as the building of that scene, so whatever the
/// scene leaves to its first drawing is counted too.
class MeasuredGame : public PlayTest {
 public:
  MeasuredGame();

  /// Lets a stretch of play go by without drawing or timing it.
  void hurry(const std::function<void()>& play);
  /// Times what the game does outside frames and touches, such as a call from the host.
  void countInNextFrame(const std::function<void()>& work);
  /// Forget what was timed on the way to the scene of interest.
  void forgetFrames();
  void forgetBuilding() { slowestBuilding_ = 0; }

  /// The figures of the frames since they were last forgotten.
  Readings readings() const;

 private:
  void TestBody() override {}
  void finishFrame(std::chrono::nanoseconds stepTime);

  const engine::Node* scene_ = nullptr;
  bool hurrying_ = false;
  std::chrono::nanoseconds extraWork_{};
  std::vector<double> frameTimes_;
  double totalStepTime_ = 0;
  double slowestBuilding_ = 0;
  int mostDrawCalls_ = 0;
};
