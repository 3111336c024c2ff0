/*
 * Deals out the pitch codes of a script, one for each call of `next`. When a cycle runs out,
 * `beginCycle` moves on, tells the hook and has the sets put in a new order. `start` must come
 * first, with at least one cycle that has sets.
 */
#include "field/PitchSequence.h"

#include <numeric>

#include "engine/core/Random.h"

using namespace engine;

PitchSequence::PitchSequence(CycleHook onCycleStart) : onCycleStart_(std::move(onCycleStart)) {}

void PitchSequence::start(PitchWindow pitchWindow) {
  pitchWindow_ = pitchWindow;
  cycle_ = nullptr;
}

int PitchSequence::next() {
  if (!cycle_ || pitchIndex_ == cycle_->pitchCount()) beginCycle();
  // Index 7 is pitch 1 of the set drawn at place 2: the middle pitch of the third set.
  const int setIndex = pitchIndex_ / pitchesPerSet;
  const int pitchInSet = pitchIndex_ % pitchesPerSet;
  ++pitchIndex_;
  return cycle_->sets[setSeq_[setIndex]][pitchInSet];
}

void PitchSequence::beginCycle() {
  const bool opensGame = !cycle_;
  if (opensGame) {
    cycle_ = &pitchWindow_.front();
  } else if (cycle_ != &pitchWindow_.back()) {
    ++cycle_;
  }
  pitchIndex_ = 0;
  if (onCycleStart_) onCycleStart_(*cycle_, opensGame);
  shuffleSets();
}

void PitchSequence::shuffleSets() {
  std::vector<int> undrawn(cycle_->setCount());
  std::iota(undrawn.begin(), undrawn.end(), 0);
  setSeq_.clear();
  while (!undrawn.empty()) {
    int& drawn = undrawn[randomBelow(static_cast<int>(undrawn.size()))];
    setSeq_.push_back(drawn);
    // The last entry fills the gap, so no set is drawn twice.
    drawn = undrawn.back();
    undrawn.pop_back();
  }
}
