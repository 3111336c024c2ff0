#include "classic/StepCeremony.h"

#include <fmt/core.h>

#include "classic/ClassicNotices.h"
#include "classic/ClassicState.h"
#include "classic/NewBallAnnouncement.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapLabel.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

enum Z { dimmerZ = 27, bonusZ, titleZ, fireZ, stoneZ, trophyZ, numberSparksZ, numberZ };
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

constexpr int stepsPerTrophy = 5;
constexpr Size trophyCell{128, 164};
constexpr Size digitCell{22, 60};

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

/// Bronze, silver or gold: 0 to 2.
int trophyOf(int step) { return (step - 1) / stepsPerTrophy; }

Scale pictureScale(float factor = 1) {
  return {factor * design::hd(), factor * design::hdByHeight()};
}

Action slide(Point offset) { return act::moveBy(slideSeconds, design::point(offset)); }

Node& slideTextIn(Node& stage, std::string_view text, Point start, Point offset, int z) {
  Node& label =
      widgets::addText(stage, {.at = design::point(start), .scale = design::hd(), .z = z}, text);
  label.run(act::elasticOut(slide(offset), arrivalPeriod));
  return label;
}

/// The last step gets a star in place of its number.
Node& addStepNumber(Node& stage, int step) {
  const Placement placement{.at = design::point(numberAt),
                            .anchor = anchors::centre,
                            .scale = pictureScale(numberStartScale),
                            .z = numberZ};
  if (step == lastStep) return stage.add<Sprite>(placement, pictures().frame("trop-star-hd.png"));
  return stage.add<AtlasLabel>(placement, fmt::format("{}", step),
                               fmt::format("trop-n{}-hd.png", trophyOf(step) + 1), digitCell, '0');
}

}  // namespace

int newStepBonus(int step, bool major) {
  const int rank = major ? step + lastStep - 1 : step;
  float worth = 100;
  for (int earlier = 1; earlier < rank; ++earlier) worth *= 1.2f;
  return static_cast<int>(worth * 30 / 100) * 100;
}

void StepCeremony::newStepCongratulation(int step) {
  stage_.remove();
  step_ = step;
  newStepScore = newStepBonus(step, gamemode == mode::major);
  stage_ = layer_.add<ColorLayer>({.z = dimmerZ, .tag = dimmerZ}, colors::black, dimmerOpacity);
  bonusLabel_ = slideTextIn(*stage_, fmt::format("NEW STEP !!\nBONUS {}", newStepScore), bonusStart,
                            bonusSlide, bonusZ);
  titleLabel_ = slideTextIn(*stage_, "CONGRATULATIONS !!", titleStart, titleSlide, titleZ);
  gameApp().slide();
  after(slideSeconds + restAfterLabels, &StepCeremony::goTropy);
}

void StepCeremony::cancel() {
  stage_.remove();
  newStepScore = 0;
}

void StepCeremony::after(float seconds, Step step) {
  stage_->after(seconds, [this, step] { (this->*step)(); });
}

void StepCeremony::goTropy() {
  const Rect cell{0, trophyOf(step_) * trophyCell.height, trophyCell.width, trophyCell.height};
  trophy_ =
      stage_->add<Sprite>({.at = design::point(trophyStart), .scale = pictureScale(), .z = trophyZ},
                          "trop-base-hd.png", cell);
  trophyStone_ = stage_->add<Sprite>(
      {.at = design::point(trophyStart + stoneFromTrophy), .scale = pictureScale(), .z = stoneZ},
      pictures().frame("trop-stone-hd.png"));
  const Action drop = act::elasticIn(slide(trophySlide), arrivalPeriod);
  trophy_->run(drop);
  trophyStone_->run(drop);
  after(slideSeconds, &StepCeremony::goTropySound);
  after(slideSeconds + restAfterTrophy, &StepCeremony::goChangeStepNumber);
}

void StepCeremony::goTropySound() {
  gameApp().tropyDown();
  stage_->add<ParticleSystem>(
      {.at = trophyStone_->position() + design::point(fireFromStone), .z = fireZ},
      "newStepParticleFire-hd.plist");
}

void StepCeremony::goChangeStepNumber() {
  stepNumber_ = addStepNumber(*stage_, step_);
  stepNumber_->run(act::sequence({act::scaleTo(numberHoverSeconds, numberHoverScale),
                                  act::scaleTo(numberSlamSeconds, numberScale)}));
  const float landing = numberHoverSeconds + numberSlamSeconds;
  after(landing, &StepCeremony::goNumSound);
  after(landing + restAfterNumber, &StepCeremony::goNewStepPaticle);
}

void StepCeremony::goNumSound() {
  gameApp().stepNum();
  stage_->add<ParticleSystem>({.at = stepNumber_->position(), .z = numberSparksZ},
                              "newStepParticleNum-hd.plist");
  notifications().post(notice::levelStepUp);
}

void StepCeremony::goNewStepPaticle() {
  notifications().post(notice::fireParty);
  after(restAfterFireworks, &StepCeremony::endNewStepAni);
}

void StepCeremony::endNewStepAni() {
  const auto leave = [](const Handle<>& node, Point cameBy) {
    node->run(act::elasticIn(slide(-cameBy), departurePeriod));
  };
  leave(bonusLabel_, bonusSlide);
  leave(titleLabel_, titleSlide);
  for (const Handle<>& part : {trophy_, trophyStone_, stepNumber_}) leave(part, trophySlide);
  gameApp().slide();
  newStepScore = 0;
  after(slideSeconds + restAfterLeaving, &StepCeremony::removeNewStepAni);
}

void StepCeremony::removeNewStepAni() {
  if (newPitchOf(gamemode, step_)) {
    stage_->removeAllChildren();
    after(restBeforeNewBall, &StepCeremony::newBall);
  } else {
    stage_.remove();
  }
}

void StepCeremony::newBall() {
  stage_->add<NewBallAnnouncement>({}, *newPitchOf(gamemode, step_), [this] { stage_.remove(); });
}
