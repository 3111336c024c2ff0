/*
 * Keeps a step banner and a small countdown in line with the shared progress values. Both public
 * methods end in showNextStep, which makes the countdown on first need and takes it away at the
 * last step. The banner is rewritten by showStep alone, so a change of levelStep stays unseen
 * there until that is called.
 */
#include "classic/StepLabels.h"

#include <fmt/core.h>

#include "classic/ClassicState.h"
#include "engine/ui/TrueTypeLabel.h"
#include "hud/Banners.h"
#include "hud/HudLayer.h"
#include "shell/Design.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

constexpr banners::Style stepStyle{
    .at = {6, 275}, .anchor = anchors::bottomLeft, .size = 0.7f, .slot = hudSlot::labels};

constexpr Point captionPlace{6, 260};
constexpr float captionFontSize = 32;
constexpr Point countPlace{85, 260};
constexpr float countFontSize = 36;

Label& addSmallPrint(Node& parent, Point at, float fontSize, std::string_view text) {
  return parent.add<TrueTypeLabel>(
      hudSlot::labels.with(
          {.at = design::point(at), .anchor = anchors::bottomLeft, .scale = design::hd()}),
      text, "ArialMT", fontSize);
}

}  // namespace

StepLabels::StepLabels() : stepLabel_(banners::add(*this, stepStyle, "")) {}

void StepLabels::showStep() {
  stepLabel_.setText(fmt::format("STEP {}", levelStep));
  showNextStep();
}

void StepLabels::countPitch() {
  // The count stops at zero and does not move the step on; from 1 it goes to 0 and then stays.
  if (levelStep < lastStep && nextStepBallint > 0) --nextStepBallint;
  showNextStep();
}

void StepLabels::showNextStep() {
  if (levelStep == lastStep) {
    nextStepCaption_.remove();
    nextStepCount_.remove();
    return;
  }
  // Testing the caption is enough, because both labels come and go together.
  if (!nextStepCaption_) {
    nextStepCaption_ = addSmallPrint(*this, captionPlace, captionFontSize, "Next Step:");
    nextStepCount_ = addSmallPrint(*this, countPlace, countFontSize, "");
  }
  nextStepCount_->setText(fmt::format("- {}", nextStepBallint));
}
