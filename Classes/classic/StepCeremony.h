#pragma once

#include "engine/scene/Node.h"

/// The bonus for reaching a new best step. It grows by a fifth with every step, and MAJOR goes on
/// where MINOR ends.
int newStepBonus(int step, bool major);

/// Celebrates a new best step between two pitches: the field dims, a trophy drops, the step's
/// number slams onto it and the bonus is paid. If the step brings a new pitch, that is announced
/// next. The play layer takes no touches for as long as it runs.
class StepCeremony {
 public:
  explicit StepCeremony(engine::Node& layer) : layer_(layer) {}

  /// Starts the ceremony for a step of the league that is being played.
  void newStepCongratulation(int step);
  /// True until the ceremony, and the announcement after it, have ended.
  bool running() const { return static_cast<bool>(stage_); }
  /// Clears the screen at once. A bonus that has not been paid yet is lost.
  void cancel();

 private:
  using Step = void (StepCeremony::*)();
  void after(float seconds, Step step);

  void goTropy();
  void goTropySound();
  void goChangeStepNumber();
  void goNumSound();
  void goNewStepPaticle();
  void endNewStepAni();
  void removeNewStepAni();
  void newBall();

  engine::Node& layer_;
  int step_ = 0;
  /// The dimmer. All that is shown stands on it and all steps are timed by it.
  engine::Handle<> stage_;
  engine::Handle<> bonusLabel_, titleLabel_, trophy_, trophyStone_, stepNumber_;
};
