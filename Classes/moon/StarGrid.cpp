/*
 * Hangs a grid of 30 by 20 stars, pairs each with a minimap dot, and removes stars as a moon hides
 * them or the ball reaches them. creatStar fills stars_ and the other methods only shrink it. Its
 * node pointers are borrowed, so an entry has to leave the list together with its sprite.
 */
#include "moon/StarGrid.h"

#include "engine/scene/ParticleSystem.h"
#include "field/Target.h"
#include "hud/CounterCopies.h"
#include "moon/Minimap.h"
#include "moon/MoonNotices.h"
#include "moon/MoonState.h"
#include "shell/GameApp.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

constexpr int columns = 30;
constexpr int rows = 20;
constexpr float spacing = 300;

constexpr Slot batchSlot{5, 25};
constexpr float starSize = 4;

/// In layer units around a moon's centre.
constexpr float hiddenByMoon = 180;
/// A ball collects only above this height, in design units.
constexpr float lowestPickup = 350;
constexpr int starPoints = 100;

constexpr Slot sparkleSlot{31, 31};
constexpr float sparkleSeconds = 0.8f;

Action starScoreEnd() { return act::removeAfter(sparkleSeconds); }

}  // namespace

void StarGrid::creatStar() {
  stars_.clear();
  starBatch_.remove();
  auto& batch = layer_.add<SpriteBatch>(batchSlot.with(), targetSheet);
  starBatch_ = batch;
  // Tags climb a column before moving right: tag 45 is column 2, row 5, so it hangs at 660 + 600 =
  // 1260 across and 450 + 1500 = 1950 up, in design units.
  for (int tag = 0; tag < columns * rows; ++tag) {
    const int column = tag / rows;
    const int row = tag % rows;
    const Point at = design::point(firstStar.x + spacing * column, firstStar.y + spacing * row);
    Sprite& sprite =
        batch.addSprite({.at = at, .scale = starSize * design::hd(), .tag = tag}, starCell);
    stars_.push_back({at, &sprite, &minimap_.markStar(column, row, tag)});
  }
}

void StarGrid::removeStar(Point moon) {
  std::erase_if(stars_, [moon](const Star& star) {
    const bool hidden = distance(star.at, moon) <= hiddenByMoon;
    if (hidden) star.sprite->remove();
    return hidden;
  });
}

void StarGrid::collect(Point ball, Reach reach) {
  if (ball.y <= design::y(lowestPickup)) return;
  std::erase_if(stars_, [&](const Star& star) {
    const bool reached = reach.covers(ball, star.at);
    // This runs while stars_ is being filtered, so take must not change the list itself. Each star
    // is tested once and so scores once.
    if (reached) take(star);
    return reached;
  });
}

void StarGrid::take(const Star& star) {
  scoreMoon += starPoints;
  ++scoreMoonOneTime;
  // The sparkle hangs on the layer, not on the sprite, so it outlasts the star removed below.
  layer_.add<ParticleSystem>(sparkleSlot.with({.at = star.at}), starSparkle).run(starScoreEnd());
  gameApp().a8();
  countTowardsMilestones(AstarCounterCopy, notice::achieveMentMoon);
  star.dot->remove();
  star.sprite->remove();
}
