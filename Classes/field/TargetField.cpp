/*
 * Hangs a flight's targets over the field and pays out those that the ball reaches. `creatStar`
 * has to run before each flight; `collect` then tests the ball against what still hangs. The rules
 * decide positions, reach and points, while this class keeps the sprites and `hanging_` in step
 * and adds the points to the caller's score.
 */
#include "field/TargetField.h"

#include <fmt/core.h>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteBatch.h"
#include "field/BonusLabel.h"
#include "field/Bursts.h"
#include "hud/CounterCopies.h"
#include "shell/Design.h"
#include "shell/GameApp.h"

using namespace engine;

namespace {

constexpr Slot batchSlot{4, 25};
constexpr Slot labelSlot{26, 26};
constexpr float labelLift = 90;

}  // namespace

TargetField::TargetField(Node& layer, Bursts& bursts, TargetRules rules)
    : layer_(layer), bursts_(bursts), rules_(std::move(rules)) {}

void TargetField::creatStar() {
  rules_.starScore = 0;
  // The entries point at sprites of the old batch, so the list and the batch must go together.
  hanging_.clear();
  starBatch_.remove();
  auto& batch = layer_.add<SpriteBatch>(batchSlot.with(), rules_.sheet);
  starBatch_ = batch;
  for (const Target& target : rules_.layOut()) {
    Sprite& sprite = batch.addSprite({.at = target.at,
                                      .scale = target.scale * design::hd(),
                                      .tag = static_cast<int>(target.kind),
                                      .color = target.color},
                                     target.cell);
    hanging_.push_back({target, &sprite});
  }
}

void TargetField::collect(Point ball) {
  if (!rules_.gate(ball)) return;
  for (auto next = hanging_.begin(); next != hanging_.end();) {
    if (rules_.reaches(ball, next->target)) {
      // `take` reads the target inside the list and therefore comes before `erase`, which returns
      // the next entry so that none is skipped.
      take(next->target);
      next->sprite->remove();
      next = hanging_.erase(next);
    } else {
      ++next;
    }
  }
}

void TargetField::take(const Target& target) {
  const int points = rules_.points(target);
  rules_.starScore += points;
  celebrate(target);
  showBonusLabel(layer_,
                 labelSlot.with({.at = target.at + design::point(0, labelLift),
                                 .scale = bonusLabelScale(layer_.scale().x)}),
                 fmt::format("{}{}", rules_.labelPrefix, points));
  if (target.kind != TargetKind::balloon || rules_.balloonLabelEndsSparkle) {
    // The callback uses `this`, so the field must outlive the timers it leaves on the layer.
    layer_.after(bonusLabelSeconds, [this] { starScoreEnd(); });
  }
}

void TargetField::celebrate(const Target& target) {
  switch (target.kind) {
    case TargetKind::star:
      layer_.add<ParticleSystem>(rules_.starParticle.with({.at = target.at}), starSparkle);
      gameApp().a8();
      countTowardsMilestones(AstarCounterCopy, rules_.milestoneNotice);
      break;
    case TargetKind::balloon:
      bursts_.ballonPaticle(target.at);
      gameApp().bopop();
      countTowardsMilestones(AbloonCounterCopy, rules_.milestoneNotice);
      break;
    case TargetKind::bat:
      // `cutBat` has no default, and calling an empty `std::function` throws. Rules that lay out
      // bats must set it.
      rules_.cutBat(target.at);
      gameApp().bopop();
      countTowardsMilestones(AconsecutivelyHomerunCopy, rules_.milestoneNotice);
      break;
  }
}

void TargetField::starScoreEnd() {
  // Sparkles are found by tag alone, so without one they are left to themselves.
  if (rules_.starParticle.tag) layer_.removeChild(*rules_.starParticle.tag);
}
