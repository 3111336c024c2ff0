#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

/// The bonus for reaching a new best step. It grows by a fifth with every step, and MAJOR goes on
/// where MINOR ends.
int newStepBonus(int step, bool major);

/// Celebrates a new best step between two pitches: the field dims, a trophy drops, the step's
/// number slams onto it and the bonus is paid. If the step brings a new pitch, that is announced
/// next. The play layer takes no touches for as long as it runs.
class StepCeremony {
 public:
  explicit StepCeremony(engine::Node& layer);

  /// Starts the ceremony for a step of the league that is being played.
  void newStepCongratulation(int step);
  /// True until the ceremony, and the announcement after it, have ended.
  bool running() const { return static_cast<bool>(dimmer_); }
  /// Clears the screen at once. A bonus that has not been paid yet is lost.
  void cancel();

 private:
  using Step = void (StepCeremony::*)();
  void after(float seconds, Step step);
  /// Lists a node for `clearStage`.
  engine::Node& show(engine::Node& node) { return *shown_.emplace_back(node); }
  void clearStage();
  void end();

  void goTropy();
  void goTropySound();
  void goChangeStepNumber();
  void goNumSound();
  void goNewStepPaticle();
  void endNewStepAni();
  void removeNewStepAni();
  void newBall();

  engine::Node& layer_;
  engine::Node& trophyBatch_;
  int step_ = 0;
  /// Stays from the first step to the last, and times them all.
  engine::Handle<> dimmer_;
  std::vector<engine::Handle<>> shown_;
  engine::Handle<> bonusLabel_, titleLabel_, trophy_, trophyStone_, stepNumberLabel_;
};
