/*
 * Runs a show from a repeating timer: each tick adds one particle burst of random kind at a random
 * spot, and the sixth tick cancels the timer. Resetting the count is what makes a restarted show
 * run its full length.
 */
#include "hud/Fireworks.h"

#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "shell/Design.h"
#include "shell/GameApp.h"

using namespace engine;

namespace {

constexpr std::string_view kinds[] = {
    "congraturation1-hd.plist",
    "congraturation2-hd.plist",
    "congraturation3-hd.plist",
};

constexpr int burstsPerShow = 6;
constexpr float burstInterval = 0.2f;

constexpr Rect sky{100, 150, 280, 130};

Action removeCongraturation() { return act::removeAfter(1); }

float randomWholeBelow(float limit) {
  return static_cast<float>(randomBelow(static_cast<int>(limit)));
}

}  // namespace

void Fireworks::congratulationAniShot() {
  gameApp().f1();
  fireworksBursts_ = 0;
  timer_.start(*this, burstInterval, [this] { burst(); });
}

void Fireworks::burst() {
  const int kind = randomBelow(std::size(kinds));
  const float x = randomWholeBelow(design::x(sky.width)) + design::x(sky.x);
  const float y = randomWholeBelow(design::y(sky.height)) + design::y(sky.y);
  // Each burst carries its own removal, so cancelling the timer leaves nothing to tidy up.
  add<ParticleSystem>({.at = {x, y}, .z = z() + kind, .tag = z() + kind}, kinds[kind])
      .run(removeCongraturation());

  if (++fireworksBursts_ == burstsPerShow) stop();
}
