/*
 * Runs two banners across the screen, the second from the end of the first one's sequence so that
 * they do not overlap. The callback handed to the constructor follows the second.
 */
#include "match/StartBanner.h"

#include <cmath>

#include "hud/Banners.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr Point leftOfScreen{-100, 160};
constexpr banners::Style readyStyle{
    .at = leftOfScreen, .anchor = anchors::bottom, .size = 0.7f, .slot = {46, 46}};
constexpr banners::Style goStyle{.at = leftOfScreen, .anchor = anchors::bottom, .slot = {47, 47}};

/// From beyond one edge to the middle, and as far again.
constexpr float stride = 340;
constexpr float beatSeconds = 0.5f;

Action crossThen(std::function<void()> then) {
  // From x = -100 the first move ends at 240 and the second at 580. With the pause between them, a
  // banner takes 1.5 seconds.
  const Action move = act::moveBy(beatSeconds, {std::trunc(design::x(stride)), 0});
  return act::sequence(
      {move, act::delay(beatSeconds), move, act::remove(), act::call(std::move(then))});
}

}  // namespace

StartBanner::StartBanner(std::function<void()> goAniEnd) : goAniEnd_(std::move(goAniEnd)) {
  banners::add(*this, readyStyle, "READY!").run(crossThen([this] { readyAniEnd(); }));
}

void StartBanner::readyAniEnd() {
  banners::add(*this, goStyle, "GO!").run(crossThen([this] {
    remove();
    goAniEnd_();
  }));
}
