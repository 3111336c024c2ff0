#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Node;
struct Frame;

/// Frame times are rounded, so what is due within this many seconds counts as due now.
inline constexpr double timeTolerance = 1e-5;

/// The description of something that happens to a node over time. It is a plain value: it can be
/// copied, combined with others and run on any number of nodes.
struct Action {
  /// One run on one node. It is shown ever later moments, the last of them the duration itself.
  using Run = std::function<void(double seconds)>;

  double duration = 0;
  std::function<Run(Node&)> begin;

  bool isOverAt(double seconds) const { return seconds >= duration - timeTolerance; }
};

namespace act {

Action delay(float seconds);
Action call(std::function<void()> callback);
/// Takes the node out of its parent.
Action remove();
Action removeAfter(float seconds);

Action moveTo(float seconds, Point target);
/// Moves that overlap in time add up.
Action moveBy(float seconds, Point offset);
Action jumpBy(float seconds, Point offset, float height, int jumps);
/// A cubic curve from where the node is; all three points are in its parent.
Action bezierTo(float seconds, Point firstControl, Point secondControl, Point target);
Action scaleTo(float seconds, Scale target);
Action scaleBy(float seconds, Scale factor);
/// The reverse of `scaleBy`: divides by the factor.
Action scaleBack(float seconds, Scale factor);
/// Clockwise.
Action rotateBy(float seconds, float degrees);
Action tintTo(float seconds, Color target);
/// From clear to opaque, whatever the opacity was.
Action fadeIn(float seconds);
/// From opaque to clear, whatever the opacity was.
Action fadeOut(float seconds);
/// Hidden in the first half of each blink and shown in the second; ends as visible as it began.
Action blink(float seconds, int blinks);

enum class AfterLastFrame { keep, restore };
/// Shows the frames in turn on a sprite.
Action animate(std::vector<Frame> frames, float secondsPerFrame,
               AfterLastFrame after = AfterLastFrame::keep);

/// One after the other; time that one leaves over goes to the next.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action together(std::vector<Action> members);
/// The repeated action must take some time.
Action forever(Action action);

/// Winds up in growing swings before it goes. For a single move, scale or turn.
Action elasticIn(Action action, float period);
/// Overshoots and settles in shrinking swings. For a single move, scale or turn.
Action elasticOut(Action action, float period);

}  // namespace act
}  // namespace engine
