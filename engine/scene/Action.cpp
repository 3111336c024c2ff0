/*
 * Builds actions, each a duration and a `begin` function that reads a node's state and returns a
 * run, a function of elapsed seconds. Plain changes go through `overTime`, which turns seconds
 * into progress, while combinators such as `sequence` and `eased` drive the runs of other actions
 * with times of their own. As the starting state is read in `begin`, one action can serve many
 * nodes, and a step starts from where the step before it left the node. Runs refer to the node
 * without owning it, so they must not be called once it is destroyed.
 */
#include "engine/scene/Action.h"

#include <cassert>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// Is shown how far a change has got, from 0 to 1; easing may take it beyond either end.
using Change = std::function<void(float progress)>;

Action overTime(double seconds, std::function<Change(Node&)> begin) {
  return {seconds, [=](Node& node) -> Action::Run {
            return [seconds, change = begin(node)](double now) {
              // An action of no length is complete at once, which also avoids dividing by zero.
              change(seconds > 0 ? static_cast<float>(now / seconds) : 1);
            };
          }};
}

/// Exact at both ends.
template <class T>
T mix(T from, T to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}

std::uint8_t mixChannel(float from, float to, float progress) {
  // Easing can overshoot: from 0 to 255, progress 1.1 gives 280.5, which must be clamped before
  // the cast. The cast drops fractions, so 127.5 becomes 127.
  return static_cast<std::uint8_t>(std::clamp(mix(from, to, progress), 0.f, 255.f));
}

/// Leads the node along a path, on top of whatever else moves it meanwhile.
template <class Path>
Change follow(Node& node, Path path) {
  return [&node, path, placed = node.position(), drift = Point{}](float progress) mutable {
    // Whatever moved the node since the last call goes into `drift`. If the path left it at x 10
    // and another move took it to 13, the drift grows by 3, and a next path point of 20 puts it at
    // 23.
    drift = drift + (node.position() - placed);
    placed = path(progress) + drift;
    node.setPosition(placed);
  };
}

Change moveStraight(Node& node, Point to) {
  return follow(node, [from = node.position(), to](float t) { return mix(from, to, t); });
}

Change rescale(Node& node, Scale to) {
  return [&node, from = node.scale(), to](float t) {
    node.setScale({mix(from.x, to.x, t), mix(from.y, to.y, t)});
  };
}

Action fade(float seconds, float from, float to) {
  return overTime(seconds, [=](Node& node) -> Change {
    return [=, &node](float t) { node.setOpacity(mixChannel(from, to, t)); };
  });
}

/// Plays `count` steps one after the other; `stepAt` names each.
template <class StepAt>
Action::Run playInTurn(Node& node, std::size_t count, double duration, StepAt stepAt) {
  // With steps of 1 and 2 seconds, the moment 1.5 runs the first to its end, then begins the
  // second and shows it 0.5. One call can finish several steps.
  return [=, &node, index = std::size_t{0}, start = 0.0, run = Action::Run{}](double now) mutable {
    for (; index < count; ++index) {
      const Action& step = stepAt(index);
      if (!run) run = step.begin(node);
      // A step counts as over slightly early, so `start` can lie just ahead of `now`; the maximum
      // keeps the next step from a negative time. At the full duration the remaining steps are all
      // finished, whatever the rounding.
      if (now < duration && !step.isOverAt(now - start)) return run(std::max(now - start, 0.0));
      run(step.duration);
      run = nullptr;
      start += step.duration;
    }
  };
}

template <class Curve>
Action eased(Action action, Curve curve) {
  const double duration = action.duration;
  return {duration, [=](Node& node) -> Action::Run {
            return [=, run = action.begin(node)](double now) {
              // The ends bypass the curve, which may only come near 0 or 1 there, and a duration
              // of 0 is never divided by. In between, the curve may yield times outside the
              // action's own span.
              run(now <= 0 || now >= duration ? now : duration * curve(now / duration));
            };
          }};
}

/// A swing that is -1 at 0 and dies away on both sides.
double dampedSwing(double t, float period) {
  return -std::exp2(-10 * std::abs(t)) * std::cos(2 * std::numbers::pi * t / period);
}

}  // namespace

Action delay(float seconds) {
  return {seconds, [](Node&) -> Action::Run { return [](double) {}; }};
}

Action call(std::function<void()> callback) {
  return {0, [=](Node&) -> Action::Run { return [=](double) { callback(); }; }};
}

Action remove() {
  return {0, [](Node& node) -> Action::Run { return [&node](double) { node.remove(); }; }};
}

Action removeAfter(float seconds) { return sequence({delay(seconds), remove()}); }

Action moveTo(float seconds, Point target) {
  return overTime(seconds, [=](Node& node) { return moveStraight(node, target); });
}

Action moveBy(float seconds, Point offset) {
  return overTime(seconds,
                  [=](Node& node) { return moveStraight(node, node.position() + offset); });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
  return overTime(seconds, [=](Node& node) {
    return follow(node, [=, from = node.position()](float t) {
      // The place within the current jump. With 2 jumps, progress 0.25 gives 0.5, where the arc is
      // at its full height; progress 1 gives 0, so the node lands exactly on the offset.
      const float inJump = std::fmod(t * static_cast<float>(jumps), 1.f);
      return from + offset * t + Point{0, 4 * height * inJump * (1 - inJump)};
    });
  });
}

Action bezierTo(float seconds, Point firstControl, Point secondControl, Point target) {
  return overTime(seconds, [=](Node& node) {
    return follow(node, [=, from = node.position()](float t) {
      // Mixes neighbouring points, then the results, until one is left. At 0.5 the four points
      // weigh 1/8, 3/8, 3/8 and 1/8.
      const Point middle = mix(firstControl, secondControl, t);
      return mix(mix(mix(from, firstControl, t), middle, t),
                 mix(middle, mix(secondControl, target, t), t), t);
    });
  });
}

Action scaleTo(float seconds, Scale target) {
  return overTime(seconds, [=](Node& node) { return rescale(node, target); });
}

Action scaleBy(float seconds, Scale factor) {
  return overTime(seconds, [=](Node& node) {
    return rescale(node, {node.scale().x * factor.x, node.scale().y * factor.y});
  });
}

Action scaleBack(float seconds, Scale factor) {
  // A factor of 1.25 is undone by scaling by 0.8, so neither part may be 0.
  return scaleBy(seconds, {1 / factor.x, 1 / factor.y});
}

Action rotateBy(float seconds, float degrees) {
  return overTime(seconds, [=](Node& node) -> Change {
    return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
  });
}

Action tintTo(float seconds, Color target) {
  return overTime(seconds, [=](Node& node) -> Change {
    return [=, &node, from = node.color()](float t) {
      node.setColor({mixChannel(from.red, target.red, t), mixChannel(from.green, target.green, t),
                     mixChannel(from.blue, target.blue, t)});
    };
  });
}

Action fadeIn(float seconds) { return fade(seconds, 0, 255); }
Action fadeOut(float seconds) { return fade(seconds, 255, 0); }

Action blink(float seconds, int blinks) {
  return overTime(seconds, [=](Node& node) -> Change {
    return [=, &node, wasVisible = node.visible()](float t) {
      node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(blinks), 1.f) > 0.5f : wasVisible);
    };
  });
}

Action animate(std::vector<Frame> frames, float secondsPerFrame, AfterLastFrame after) {
  const std::size_t count = frames.size();
  const auto shared = std::make_shared<const std::vector<Frame>>(std::move(frames));
  return overTime(double{secondsPerFrame} * count, [=](Node& node) -> Change {
    // Throws `std::bad_cast` if the node is not a sprite.
    auto& sprite = dynamic_cast<Sprite&>(node);
    // `shown` starts at an index that no frame has, so the first frame due is set. With an empty
    // list `due` is 0 as well, and nothing is set.
    return [=, &sprite, before = sprite.frame(), shown = count](float t) mutable {
      if (t >= 1 && after == AfterLastFrame::restore) return sprite.setFrame(before);
      const auto due = std::min(static_cast<std::size_t>(t * count), count - 1);
      if (std::exchange(shown, due) != due) sprite.setFrame((*shared)[due]);
    };
  });
}

Action sequence(std::vector<Action> steps) {
  double duration = 0;
  for (const Action& step : steps) duration += step.duration;
  const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
  return {duration, [=](Node& node) {
            return playInTurn(node, shared->size(), duration,
                              [shared](std::size_t i) -> const Action& { return (*shared)[i]; });
          }};
}

Action together(std::vector<Action> members) {
  double duration = 0;
  for (Action& member : members) {
    duration = std::max(duration, member.duration);
    // A sequence holds still once its steps are over, as a shorter member must.
    member = sequence({member});
  }
  return {duration, [members](Node& node) -> Action::Run {
            std::vector<Action::Run> runs;
            // Each member is wrapped in a sequence, so it reads the node's state when first shown,
            // after the members before it have run.
            for (const Action& member : members) runs.push_back(member.begin(node));
            return [runs](double now) {
              for (const Action::Run& run : runs) run(now);
            };
          }};
}

Action forever(Action action) {
  // With no duration, `start` would stand still and one call would run through `SIZE_MAX` rounds.
  // Each round begins afresh, so a `moveBy` carries on from where the last one ended.
  assert(action.duration > 0);
  constexpr double endless = std::numeric_limits<double>::infinity();
  return {endless, [=](Node& node) {
            return playInTurn(node, SIZE_MAX, endless,
                              [action](std::size_t) -> const Action& { return action; });
          }};
}

Action elasticIn(Action action, float period) {
  return eased(std::move(action), [=](double t) { return -dampedSwing(t - 1, period); });
}

Action elasticOut(Action action, float period) {
  // With a period of 0.3, the swing at 0.15 is about 0.35, so the action overshoots to 1.35 of its
  // way.
  return eased(std::move(action), [=](double t) { return 1 + dampedSwing(t, period); });
}

}  // namespace engine::act
