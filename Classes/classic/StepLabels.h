#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Label.h"

/// Shows the step and, until the last step, how many pitches are left to the next one.
class StepLabels : public engine::Node {
 public:
  StepLabels();

  /// Shows `levelStep` and `nextStepBallint`.
  void showStep();

  /// Counts one pitch off `nextStepBallint`.
  void countPitch();

 private:
  void showNextStep();

  engine::Label& stepLabel_;
  engine::Handle<engine::Label> nextStepCaption_;
  engine::Handle<engine::Label> nextStepCount_;
};
