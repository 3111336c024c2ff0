/*
 * Draws a cup with its stone and its mark, and replaces cup and mark when the best step has
 * changed. The cup lies in a batch that several trophies may share, while stone and mark are
 * children of the button itself, in front of and behind that batch by their z.
 */
#include "shell/StepTrophy.h"

#include "shell/Progress.h"
#include "shell/Slot.h"
#include "shell/Trophy.h"

using namespace engine;

namespace {

constexpr Slot stoneSlot{41, 41};
constexpr Slot batchSlot{42, 42};
constexpr Slot starSlot{47, 47};
constexpr Slot numberSlot{48, 48};

constexpr float stoneY = 34;
constexpr float cupY = 140;
constexpr float markY = 180;

}  // namespace

SpriteBatch& StepTrophy::addBatch(Node& button) {
  return button.add<SpriteBatch>(batchSlot.with(), trophy::cupSheet);
}

StepTrophy::StepTrophy(SpriteBatch& cups, int cupTag, float x, const int& bestStep)
    : cups_(cups), cupTag_(cupTag), x_(x), bestStep_(bestStep) {
  cups_.parent()->add<Sprite>(stoneSlot.with({.at = {x_, stoneY}}),
                              pictures().frame(trophy::stoneFrame));
  show();
}

void StepTrophy::setTropy() {
  // `shownStep_` remembers what is drawn, so a call without a change rebuilds nothing.
  if (bestStep_ == shownStep_) return;
  // The cup is found by its tag, so trophies that share a batch need different ones. The mark's
  // tag is the same for them all, hence the handle.
  cups_.removeChild(cupTag_);
  mark_.remove();
  show();
}

void StepTrophy::show() {
  shownStep_ = bestStep_;
  cups_.addSprite({.at = {x_, cupY}, .tag = cupTag_}, trophy::cupCell(shownStep_));
  const Slot slot = shownStep_ == lastStep ? starSlot : numberSlot;
  mark_ = trophy::addMark(*cups_.parent(), slot.with({.at = {x_, markY}}), shownStep_);
}
