/*
 * Gives each finger its own trail, feeds it the finger's points and lets go of it when the touch
 * ends.
 */
#include "field/TouchTrailLayer.h"

#include "field/BladeTrail.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr float stroke = 4;
constexpr std::size_t pointLimit = 50;
constexpr float drainInterval = 0.025f;

}  // namespace

TouchTrailLayer::TouchTrailLayer() { setTouchEnabled(true); }

void TouchTrailLayer::touchBegan(const Touch& touch) {
  // Otherwise the new entry would replace the old trail without its `autoCleanup`.
  touchEnded(touch);  // In case this finger's last touch was cut off.
  const std::string_view file = goldGetCompleteFlag ? "streak-gold-hd.png" : "streak-hd.png";
  BladeTrail& trail = add<BladeTrail>({}, file, stroke, pointLimit);
  trail.setDrainInterval(drainInterval);
  trailsByTouch_[touch.finger] = &trail;
  touchMoved(touch);
}

void TouchTrailLayer::touchMoved(const Touch& touch) {
  const auto found = trailsByTouch_.find(touch.finger);
  if (found != trailsByTouch_.end()) found->second->push(toScreen().undo(touch.at));
}

void TouchTrailLayer::touchEnded(const Touch& touch) {
  // Taking the entry out first means that later moves cannot reach a trail that is cleaning itself
  // up. An unknown finger yields nothing.
  if (const auto entry = trailsByTouch_.extract(touch.finger)) entry.mapped()->autoCleanup();
}
