#pragma once

/// The arithmetic of running a game's experience into the experience bar, tick by tick. It keeps
/// `experience`, `experienceMax` and `gageUnit` up to date and needs no screen.
class ExpMeter {
 public:
  /// Where a run that earns no level-up ends.
  enum class End { oneTickPastZero, atZero };

  struct Tick {
    /// The bar is full. `startNextBar` must come before the next tick.
    bool filledBar = false;
    bool endedRun = false;
  };

  /// Takes one point for every hundred of `score`. Points that fit the bar are credited at once.
  /// `levelUpDue` says that a level-up was earned even before any bar fills.
  ExpMeter(int score, bool levelUpDue, End end);

  Tick tick();

  /// Grows the bar after a full one and credits what is left to run into it.
  void startNextBar();

  int expGained() const { return expGained_; }
  /// Points still to run in. Below 0 after a tick past the last one.
  int pendingExp() const { return pendingExp_; }
  /// The length of the bar's fill, from 0 to `fullExperienceBar`.
  float fill() const { return fill_; }
  int barsFilled() const { return barsFilled_; }
  bool levelUpHappened() const { return levelUpHappened_; }

 private:
  void runPoint();
  bool isOver() const;

  End end_;
  int expGained_;
  int pendingExp_;
  /// What the current bar holds once every pending point has run in.
  int pointsForBar_;
  float fill_ = 0;
  int barsFilled_ = 0;
  bool levelUpHappened_;
};

/// The size of the experience bar that follows one of `size` points.
int nextExperienceMax(int size);
