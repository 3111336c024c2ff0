/*
 * Picks the pictures that go with a step. Cup and digits both take their metal from `metalOf`, so
 * they always match.
 */
#include "shell/Trophy.h"

#include <algorithm>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/Progress.h"

using namespace engine;

namespace trophy {
namespace {

// Steps 1 to 5 are bronze and step 6 starts silver: (6 - 1) / 5 = 1. With three metals `lastStep`
// must not exceed 15, or the digit sheets would be indexed past their end.
constexpr int stepsPerMetal = 5;
constexpr Size cupSize{128, 164};
constexpr Size digitSize{22, 60};
constexpr std::string_view digitsByMetal[] = {"trop-n1-hd.png", "trop-n2-hd.png", "trop-n3-hd.png"};

/// Bronze, silver or gold: 0 to 2. A damaged save may hold any step.
int metalOf(int step) { return (std::clamp(step, 1, lastStep) - 1) / stepsPerMetal; }

}  // namespace

Rect cupCell(int step) {
  // The cups lie one below the other in the sheet, so silver starts at 1 * 164.
  return {0, metalOf(step) * cupSize.height, cupSize.width, cupSize.height};
}

Node& addMark(Node& parent, Placement placement, int step) {
  placement.anchor = anchors::centre;
  if (step == lastStep) return parent.add<Sprite>(placement, pictures().frame("trop-star-hd.png"));
  return parent.add<AtlasLabel>(placement, std::to_string(step), digitsByMetal[metalOf(step)],
                                digitSize, '0');
}

}  // namespace trophy
