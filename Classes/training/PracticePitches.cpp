#include "training/PracticePitches.h"

#include "engine/core/Random.h"

using namespace engine;

namespace {

struct TypeRange {
  int first;
  int count;
};

// In the order of PitchFamily. The third plain pitch is left out.
constexpr TypeRange familyTypes[practiceFamilyCount] = {
    {0, 2}, {3, 13}, {16, 3}, {25, 3}, {19, 3}, {22, 3}, {31, 3}, {28, 3}, {34, 3}, {37, 3},
};

}  // namespace

int drawPracticePitch(std::span<const PitchFamily> families) {
  const PitchFamily family =
      families.empty() ? PitchFamily::plain : families[randomBelow(families.size())];
  const TypeRange types = familyTypes[static_cast<int>(family)];
  return types.first + randomBelow(types.count);
}
