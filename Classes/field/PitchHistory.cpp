#include "field/PitchHistory.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "field/PitchCatalog.h"

using namespace engine;

namespace {

constexpr int ordinaryTypeCount = 40;
constexpr int firstNinjaType = 37;
constexpr int plainestType = 0;

}  // namespace

int PitchHistory::resolveRepeat(int code) const {
  if (code != pitchCode::repeat) return code;
  const auto seen = pickSeenType();
  return seen ? *seen : randomBelow(ordinaryTypeCount);
}

Pitch PitchHistory::resolve(int code, bool goldBatOwned) {
  Pitch pitch{resolveRepeat(code)};
  if (code == pitchCode::goldDouble || code == pitchCode::goldTriple) {
    pitch = {goldBallFlight(), code == pitchCode::goldTriple || goldBatOwned ? 3 : 2};
  }
  if (std::ranges::count(seenTypes_, pitch.type) == 0) seenTypes_.push_back(pitch.type);
  return pitch;
}

// A pick costs one random number whether or not there is anything to pick from.
std::optional<int> PitchHistory::pickSeenType() const {
  const int index = randomBelow(std::max(static_cast<int>(seenTypes_.size()), 1));
  if (seenTypes_.empty()) return std::nullopt;
  return seenTypes_[index];
}

// A gold face would give a ninja pitch away among its decoys.
int PitchHistory::goldBallFlight() const {
  const auto seen = pickSeenType();
  if (!seen) return randomBelow(firstNinjaType);
  return pitchFamily(*seen) == PitchFamily::ninja ? plainestType : *seen;
}
