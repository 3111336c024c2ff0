#include "hud/Fireworks.h"

#include "engine/core/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

struct Kind {
  std::string_view file;
  Slot slot;
};

constexpr Kind kinds[] = {
    {"congraturation1-hd.plist", {48, 48}},
    {"congraturation2-hd.plist", {49, 49}},
    {"congraturation3-hd.plist", {50, 50}},
};

constexpr int burstsPerShow = 6;
constexpr float burstInterval = 0.2f;
constexpr float burstSeconds = 1;
constexpr Rect sky{100, 150, 280, 130};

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
  const Kind& kind = kinds[randomBelow(std::size(kinds))];
  const float x = randomWholeBelow(design::x(sky.width)) + design::x(sky.x);
  const float y = randomWholeBelow(design::y(sky.height)) + design::y(sky.y);
  add<ParticleSystem>(kind.slot.with({.at = {x, y}}), kind.file)
      .run(act::sequence({act::delay(burstSeconds), act::remove()}));

  if (++fireworksBursts_ == burstsPerShow) stop();
}
