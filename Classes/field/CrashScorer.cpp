/*
 * Turns the ball's contacts with cars and buildings into bursts, sounds and bonus points. A
 * contact first has to get its object's tag into a set, so objects that share a tag react once
 * until reset() empties it. The points go through a reference straight into the mode's own
 * carScore, which reset() sets to zero, already during construction.
 */
#include "field/CrashScorer.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/ParticleSystem.h"
#include "field/BonusLabel.h"
#include "field/Bursts.h"
#include "field/Course.h"
#include "field/FlightState.h"
#include "hud/CounterCopies.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr int goldBonus = 300;

/// A kind of label, placed from the car's lower left corner in design units.
struct LabelStyle {
  Point offset;
  Slot slot;
  Color color;
};
constexpr LabelStyle carLabel{{20, 90}, {23, 23}, colors::white};
constexpr LabelStyle goldLabel{{100, 90}, {24, 24}, {255, 205, 30}};
constexpr float labelScale = 1.2f;
constexpr float labelSpacing = 30;

Action carParticleRemove() { return act::removeAfter(1); }

void showPoints(Node& layer, const LabelStyle& style, Point from, int points) {
  showBonusLabel(layer,
                 style.slot.with({.at = from + design::point(style.offset),
                                  .scale = labelScale * design::hd(),
                                  .color = style.color}),
                 fmt::format("+{}", points));
}

}  // namespace

CrashScorer::CrashScorer(Node& layer, const Course& course, const FlightState& flight,
                         Bursts& bursts, const CrashSettings& settings)
    : layer_(layer), course_(course), flight_(flight), bursts_(bursts), settings_(settings) {
  reset();
}

void CrashScorer::touch(BodyId body, Point ball) {
  // The flag is tested before firstHit(), which records the tag as it asks. A car touched after
  // the result is decided therefore scores nothing and leaves its tag unused, while a building
  // still reacts.
  if (body.role == BodyRole::car && !flight_.cameraStopFlag && firstHit(body)) {
    showCrash(ball);
    scoreCar(design::point(course_.object(body).at));
  } else if (body.role == BodyRole::building && firstHit(body)) {
    showCrash(ball);
    gameApp().a4();
  }
}

void CrashScorer::reset() {
  settings_.carScore = 0;
  carHitCount_ = 0;
  hitTags_.clear();
}

bool CrashScorer::firstHit(BodyId body) { return hitTags_.insert(course_.object(body).tag).second; }

void CrashScorer::showCrash(Point ball) {
  if (!goldGetCompleteFlag) {
    bursts_.carPaticleAction(ball);
    return;
  }
  layer_.add<ParticleSystem>(settings_.goldParticle.with({.at = ball}), "carBuildParticle-hd.plist")
      .run(carParticleRemove());
}

void CrashScorer::scoreCar(Point car) {
  const auto award = [&](const LabelStyle& style, float lift, int points) {
    showPoints(layer_, style, car + Point{0, lift}, points);
    settings_.carScore += points;
  };
  award(carLabel, 0, settings_.carBonus);
  // One half-bonus label for each car hit earlier in the flight. With a carBonus of 100 the first
  // car pays 100, the second 100 + 50 and the third 100 + 50 + 50, which makes 450 for the three.
  for (int earlier = 1; earlier <= carHitCount_; ++earlier) {
    // The spacing is truncated before it is multiplied, so the stacked labels stand at equal whole
    // steps.
    award(carLabel, earlier * std::trunc(design::y(labelSpacing)), settings_.carBonus / 2);
  }
  if (goldGetCompleteFlag) award(goldLabel, 0, goldBonus);

  countTowardsMilestones(AcarCounterCopy, settings_.milestoneNotice);
  gameApp().a6();
  ++carHitCount_;
}
