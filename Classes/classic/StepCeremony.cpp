/*
 * Celebrates a new best step through a chain of timed methods, each of which shows its part and
 * schedules what follows: labels, trophy, number, fireworks, departure and, if the step brings a
 * new pitch family, its announcement. The pictures are collected in `shown_` so that they can be
 * cleared together. The dimmer stays outside that collection because the chain's timers hang on
 * it. Removing it in end() therefore breaks the chain off at any point.
 */
#include "classic/StepCeremony.h"

#include <fmt/core.h>

#include "classic/ClassicNotices.h"
#include "classic/ClassicState.h"
#include "classic/NewBallAnnouncement.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/ui/BitmapLabel.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "shell/Slot.h"
#include "shell/Trophy.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr Slot dimmerSlot{27, 27};
constexpr Slot bonusSlot{28, 28};
constexpr Slot titleSlot{29, 29};
constexpr Slot fireSlot{30, 30};
constexpr Slot stoneSlot{31, 31};
constexpr Slot trophyBatchSlot{32, 32};
constexpr Slot trophySlot{0, 1};
constexpr Slot numberSparksSlot{33, 33};
constexpr Slot numberSlot{34, 34};
constexpr Slot announcementSlot{36};

constexpr float firstStepWorth = 100;
constexpr float worthGrowth = 1.2f;
constexpr float bonusPerWorth = 30;
/// A bonus is rounded down to a multiple of this.
constexpr int bonusUnit = 100;

constexpr std::uint8_t dimmerOpacity = 128;

// Everything starts off screen, slides in by its offset and leaves the way it came.
constexpr Point bonusStart{640, 50};
constexpr Point bonusSlide{-400, 0};
constexpr Point titleStart{-260, 230};
constexpr Point titleSlide{500, 0};
constexpr Point trophyStart{240, 460};
constexpr Point trophySlide{0, -300};
constexpr float slideSeconds = 0.8f;
constexpr float arrivalPeriod = 0.2f;
constexpr float departurePeriod = 0.6f;

constexpr Point stoneFromTrophy{0, -53};
constexpr Point fireFromStone{0, -15};
constexpr Point numberAt{240, 179.5f};

// The number hangs huge over the screen for a moment, then slams down.
constexpr float numberStartScale = 30;
constexpr float numberHoverScale = 16;
constexpr float numberHoverSeconds = 0.4f;
constexpr float numberScale = 0.4f;
constexpr float numberSlamSeconds = 0.1f;

// The rests between the steps, in seconds.
constexpr float restAfterLabels = 0.5f;
constexpr float restAfterTrophy = 0.8f;
constexpr float restAfterNumber = 1.2f;
constexpr float restAfterFireworks = 2;
constexpr float restAfterLeaving = 0.2f;
constexpr float restBeforeNewBall = 0.2f;

Scale pictureScale(float factor = 1) {
  return {factor * design::hd(), factor * design::hdByHeight()};
}

Action slide(Point offset) { return act::moveBy(slideSeconds, design::point(offset)); }

Node& slideTextIn(Node& layer, std::string_view text, Point start, Point offset, Slot slot) {
  BitmapLabel& label =
      widgets::addText(layer, slot.with({.at = design::point(start), .scale = design::hd()}), text);
  label.centreLines();
  label.run(act::elasticOut(slide(offset), arrivalPeriod));
  return label;
}

}  // namespace

// The worth starts at 100 and grows by a fifth with each rank. MAJOR continues where MINOR ends,
// so its step 1 has the rank of MINOR's last step. For MINOR's step 3 the worth is 144, times 30
// makes 4320, and the cut to whole hundreds gives 4300.
int newStepBonus(int step, bool major) {
  const int rank = major ? step + lastStep - 1 : step;
  float worth = firstStepWorth;
  for (int earlier = 1; earlier < rank; ++earlier) worth *= worthGrowth;
  return static_cast<int>(worth * bonusPerWorth / bonusUnit) * bonusUnit;
}

// The trophy's batch is made once and stays in the layer; each ceremony adds its own cup to it.
StepCeremony::StepCeremony(Node& layer)
    : layer_(layer),
      trophyBatch_(layer.add<SpriteBatch>(trophyBatchSlot.with(), trophy::cupSheet)) {}

void StepCeremony::newStepCongratulation(int step) {
  // Clears away whatever an earlier ceremony has left before the members are set anew.
  end();
  step_ = step;
  newStepScore = newStepBonus(step, gamemode == mode::major);
  // Must exist before the first call of after(), which hangs its timer on it.
  dimmer_ = layer_.add<ColorLayer>(dimmerSlot.with(), colors::black, dimmerOpacity);
  bonusLabel_ = show(slideTextIn(layer_, fmt::format("NEW STEP !!\nBONUS {}", newStepScore),
                                 bonusStart, bonusSlide, bonusSlot));
  titleLabel_ = show(slideTextIn(layer_, "CONGRATULATIONS !!", titleStart, titleSlide, titleSlot));
  gameApp().slide();
  after(slideSeconds + restAfterLabels, &StepCeremony::goTropy);
}

void StepCeremony::cancel() {
  end();
  // A ceremony broken off early has not reached endNewStepAni(), where the bonus is normally
  // cleared.
  newStepScore = 0;
}

// The timer belongs to the dimmer and not to the layer, so a waiting step goes when the dimmer
// does. Call this only while the dimmer is there.
void StepCeremony::after(float seconds, Step step) {
  dimmer_->after(seconds, [this, step] { (this->*step)(); });
}

// Leaves the dimmer in place, so the ceremony can still go on.
void StepCeremony::clearStage() { removeAll(shown_); }

void StepCeremony::end() {
  clearStage();
  dimmer_.remove();
}

void StepCeremony::goTropy() {
  trophy_ = show(trophyBatch_.add<Sprite>(
      trophySlot.with({.at = design::point(trophyStart), .scale = pictureScale()}),
      trophy::cupSheet, trophy::cupCell(step_)));
  trophyStone_ = show(layer_.add<Sprite>(
      stoneSlot.with({.at = design::point(trophyStart + stoneFromTrophy), .scale = pictureScale()}),
      pictures().frame(trophy::stoneFrame)));
  // The cup sits in the batch and the stone directly in the layer, so both get the same drop in
  // order to move as one.
  const Action drop = act::elasticIn(slide(trophySlide), arrivalPeriod);
  trophy_->run(drop);
  trophyStone_->run(drop);
  // Both delays count from now: the sound comes at 0.8 seconds, as the drop ends, and the number
  // at 1.6.
  after(slideSeconds, &StepCeremony::goTropySound);
  after(slideSeconds + restAfterTrophy, &StepCeremony::goChangeStepNumber);
}

void StepCeremony::goTropySound() {
  gameApp().tropyDown();
  show(layer_.add<ParticleSystem>(
      fireSlot.with({.at = trophyStone_->position() + design::point(fireFromStone)}),
      "newStepParticleFire-hd.plist"));
}

void StepCeremony::goChangeStepNumber() {
  const Placement huge{.at = design::point(numberAt), .scale = pictureScale(numberStartScale)};
  stepNumberLabel_ = show(trophy::addMark(layer_, numberSlot.with(huge), step_));
  stepNumberLabel_->run(act::sequence({act::scaleTo(numberHoverSeconds, numberHoverScale),
                                       act::scaleTo(numberSlamSeconds, numberScale)}));
  // The number hovers for 0.4 seconds and slams down in 0.1, so sound and sparks come at 0.5
  // seconds and the fireworks at 1.7.
  const float landing = numberHoverSeconds + numberSlamSeconds;
  after(landing, &StepCeremony::goNumSound);
  after(landing + restAfterNumber, &StepCeremony::goNewStepPaticle);
}

void StepCeremony::goNumSound() {
  gameApp().stepNum();
  show(layer_.add<ParticleSystem>(numberSparksSlot.with({.at = stepNumberLabel_->position()}),
                                  "newStepParticleNum-hd.plist"));
  // LeaguePitcher::stepUp() held this notice back for a new best, so that the step changes on the
  // HUD as the number lands.
  notifications().post(notice::levelStepUp);
}

void StepCeremony::goNewStepPaticle() {
  notifications().post(notice::fireParty);
  after(restAfterFireworks, &StepCeremony::endNewStepAni);
}

void StepCeremony::endNewStepAni() {
  // Each part goes back by the opposite of the offset it came by.
  const auto leave = [](const Handle<>& node, Point cameBy) {
    node->run(act::elasticIn(slide(-cameBy), departurePeriod));
  };
  leave(bonusLabel_, bonusSlide);
  leave(titleLabel_, titleSlide);
  // The number had no slide of its own, so it leaves upwards with the trophy and its stone.
  for (const Handle<>& part : {trophy_, trophyStone_, stepNumberLabel_}) leave(part, trophySlide);
  gameApp().slide();
  newStepScore = 0;
  // The slide takes 0.8 seconds, so after 1 second the pictures have finished leaving and can be
  // removed.
  after(slideSeconds + restAfterLeaving, &StepCeremony::removeNewStepAni);
}

void StepCeremony::removeNewStepAni() {
  // Most steps bring no new family and end here. Otherwise only the pictures are cleared, since
  // after() still needs the dimmer.
  if (!newPitchOf(gamemode, step_)) return end();
  clearStage();
  after(restBeforeNewBall, &StepCeremony::newBall);
}

void StepCeremony::newBall() {
  // The lookup is dereferenced unchecked because removeNewStepAni() comes here only after the same
  // lookup found a family. When the announcement is over, its callback ends the ceremony.
  show(layer_.add<NewBallAnnouncement>(announcementSlot.with(), *newPitchOf(gamemode, step_),
                                       [this] { end(); }));
}
