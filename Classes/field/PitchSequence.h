#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

inline constexpr int pitchesPerSet = 3;

/// Three pitch codes that are always thrown in this order.
using PitchSet = std::array<int, pitchesPerSet>;

/// One cycle of a pitch script.
struct BallCycleInfo {
  std::span<const PitchSet> sets;

  constexpr int setCount() const { return static_cast<int>(sets.size()); }
  constexpr int pitchCount() const { return setCount() * pitchesPerSet; }
};

/// The cycles that one game plays, in order.
using PitchWindow = std::span<const BallCycleInfo>;

/// Walks a pitch script. The sets of a cycle are shuffled whenever that cycle begins, and the
/// last cycle is played again and again for as long as the game lasts.
class PitchSequence {
 public:
  /// Hears of each cycle that begins, just before its first pitch is chosen.
  using CycleHook = std::function<void(const BallCycleInfo& cycle, bool opensGame)>;

  explicit PitchSequence(CycleHook onCycleStart = {});

  /// Goes to the beginning of a script, which must outlive the walk.
  void start(PitchWindow pitchWindow);

  /// Uses up the next slot and returns its pitch code.
  int next();

 private:
  void beginCycle();
  void shuffleSets();

  CycleHook onCycleStart_;
  PitchWindow pitchWindow_;
  const BallCycleInfo* cycle_ = nullptr;
  std::vector<int> setSeq_;
  int pitchIndex_ = 0;  ///< Within the cycle.
};
