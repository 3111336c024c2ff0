/*
 * Redraws the whole row from the number of balls left, keeping no count between calls.
 */
#include "moon/LifeBalls.h"

#include "engine/scene/Sprite.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr Point firstBall{339, 302};
constexpr float spacing = 15;
constexpr int ballZ = 3;
constexpr int firstTag = 4;

}  // namespace

void LifeBalls::show(int ballsLeft) {
  removeAllChildren();
  // With 3 left this adds balls 6 to 8, at x 429, 444 and 459. With none left the row stays empty.
  for (int ball = ballsPerGame - ballsLeft; ball < ballsPerGame; ++ball) {
    add<Sprite>({.at = design::point(firstBall.x + spacing * ball, firstBall.y),
                 .anchor = anchors::bottomLeft,
                 .scale = design::hd(),
                 .z = ballZ,
                 .tag = firstTag + ball},
                pictures().frame("lifeball-hd.png"));
  }
}
