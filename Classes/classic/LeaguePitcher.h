#pragma once

#include "field/PitchHistory.h"
#include "field/PitchSequence.h"

/// Chooses the pitches of a MINOR or MAJOR game. Every new cycle of the league's script is a
/// step, and makes pitches and outs cost more. When the life bar is nearly empty, a pitch may be
/// swapped for a gold chance ball.
class LeaguePitcher {
 public:
  struct Rules {
    PitchWindow pitchWindow;
    float pitchCostGrowth;
    float outCostGrowth;
  };

  LeaguePitcher();
  LeaguePitcher(const LeaguePitcher&) = delete;
  LeaguePitcher& operator=(const LeaguePitcher&) = delete;

  /// Begins a game at step 1. A step beyond `bestStep` is a new best.
  void start(const Rules& rules, int bestStep);

  /// Uses up the next slot of the script and returns the code to throw.
  int nextCode();

  /// The same for the eye, which has to know now what a repeat will be.
  int previewCode(const PitchHistory& history);

  /// Decides anew whether the next pitch is the chance ball.
  void chanceBall();

  /// Whether a new best step is waiting for its ceremony. It waits only until this is asked.
  bool takeNewStep();

 private:
  void beginCycle(const BallCycleInfo& cycle, bool opensGame);
  void stepUp(const BallCycleInfo& cycle);
  int orChanceBall(int code);

  Rules rules_{};
  PitchSequence sequence_;
  bool newStepPending_ = false;
  bool chanceBallPending_ = false;
  int chanceBallsThisGame_ = 0;
  int chanceBallsThisStep_ = 0;
};
