/*
 * Tests the finger's latest movement against the ball once a step and hands out a swing when they
 * meet. Touch events merely store points and flags; `track` does the work, trying the finger
 * itself first, then a pending miss, then the line of the movement. Both ways of hitting end in
 * `offer`, which the shared flags in `flight_` close after the first bat or a miss. `reset` leaves
 * those flags alone, so their owner has to clear them before another pitch can get a bat.
 */
#include "field/SwingTracker.h"

#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "field/Units.h"

using namespace engine;

namespace {

// Stands for "no finger before this one". `fingerIsNew` compares just the x, so that value must
// stay off the screen.
constexpr Point noPreviousPointMarker{-100, 400};

constexpr float touchMargin = 5;
constexpr float reachAheadOfFinger = 50;
constexpr float reachBehindFinger = 15;
constexpr float downwardReachCut = 4;

// A swing is followed through if the finger leaves beyond either line through its point.
constexpr Point upwardFollowThrough{220, 280};
constexpr Point downwardFollowThrough{160, 50};

constexpr float fastestBelievableSpeed = 220;
constexpr float sustainedSpeed = 50;
constexpr int wildSwingBaseSpeed = 150;
constexpr int releaseBaseSpeed = 120;
// Added to a base of 150 it stays below 220, so a replaced speed never exceeds the cap itself.
constexpr int speedSpread = 70;

struct SlopeFactors {
  float rising, falling;
};

// In the order of SwingZone.
constexpr SlopeFactors zoneFactors[] = {
    {1, 1}, {4.f / 3, 0.25f}, {2, 0.5f}, {4, 0.75f}, {0.75f, 4.f / 3}, {0.5f, 2}, {0.25f, 4},
};

// The outermost bands are tested first, as the inner conditions hold there too. With a band of 40
// a quarter is 10, so a ball 25 above the line fails the test for 30, passes the one for 20 and is
// `wellAbove`.
SwingZone zoneOf(float ballY, float lineY, float band) {
  const float quarter = band / 4;
  if (ballY > lineY + 3 * quarter) return SwingZone::farAbove;
  if (ballY > lineY + 2 * quarter) return SwingZone::wellAbove;
  if (ballY > lineY + quarter) return SwingZone::above;
  if (ballY < lineY - 3 * quarter) return SwingZone::farBelow;
  if (ballY < lineY - 2 * quarter) return SwingZone::wellBelow;
  if (ballY < lineY - quarter) return SwingZone::below;
  return SwingZone::centre;
}

float randomSpeedFrom(int base) { return static_cast<float>(base + randomBelow(speedSpread)); }

float capped(float speed) {
  return speed > fastestBelievableSpeed ? randomSpeedFrom(wildSwingBaseSpeed) : speed;
}

// Averages only after a fast step: 40 after 80 becomes 60, but 40 after 50 stays 40.
float smoothed(float speed, float previous) {
  return previous > sustainedSpeed ? (speed + previous) / 2 : speed;
}

}  // namespace

/// A resting finger has no slope and a vertical stroke no height at the ball. Both are then not
/// a number, which fails every comparison and so makes no bat.
struct SwingTracker::Line {
  Line(Point from, Point to, float ballX)
      : slope((to.y - from.y) / (to.x - from.x)),
        heightAtBall(slope * ballX + (from.y - slope * from.x)),
        speed(distance(from, to)) {}

  bool holds(Point ball, float band) const {
    return heightAtBall - band <= ball.y && ball.y <= heightAtBall + band;
  }

  float slope;
  float heightAtBall;
  float speed;
};

SwingTracker::SwingTracker(FlightState& flight, const BatBuild& bat, float& prevSwingSpeed)
    : flight_(flight), bat_(bat), prevSwingSpeed_(prevSwingSpeed) {}

void SwingTracker::fingerAt(Point point) {
  touchPoint_ = point;
  releasePoint_ = {};
  speedBattFlag_ = false;
}

void SwingTracker::fingerLifted(Point point, bool ballInPlay) {
  // With both points at the marker, the next touch counts as new instead of as a jump from where
  // this one ended. The stroke itself survives in the last segment.
  touchPoint_ = prevTouchPoint_ = noPreviousPointMarker;
  releasePoint_ = point;
  speedBattFlag_ = true;
  if (ballInPlay && !flight_.creatBattFlag) outFlag_ = true;
}

SwingTracker::Outcome SwingTracker::track(Point ball, Conditions conditions) {
  touchBall(ball);
  // An untried release line holds the miss back, so the last chance comes first and the miss is
  // reported in a later step. If `canMiss` is false, `outFlag_` stays set.
  const bool missed = conditions.canMiss && noticeMiss();

  Line line = speedBattFlag_ ? Line(lastSegmentStart_, lastSegmentEnd_, ball.x)
                             : Line(prevTouchPoint_, touchPoint_, ball.x);
  // A resting finger or a level stroke skips this, so the stored segment remains the last one that
  // had a slope.
  if (line.slope > 0 || line.slope < 0) {
    if (!speedBattFlag_) {
      lastSegmentStart_ = prevTouchPoint_;
      lastSegmentEnd_ = touchPoint_;
    }
    if (line.holds(ball, bat_.swingBand)) {
      line.slope > 0 ? swingUpward(line, ball, conditions.risingSlopeFactor)
                     : swingDownward(line, ball);
    }
    speedBattFlag_ = false;
  }

  // The swing methods may have changed the speed, and the changed value is what the next step
  // smooths with. `prevTouchPoint_` moves on last because they still compare against the old one.
  prevSwingSpeed_ = line.speed;
  prevTouchPoint_ = touchPoint_;
  // Emptying `swing_` here keeps one swing from being handed out twice.
  return {std::exchange(swing_, std::nullopt), missed};
}

void SwingTracker::reset() {
  outFlag_ = false;
  swingZone_ = SwingZone::centre;
}

// A finger right in front of the ball is itself the bat.
void SwingTracker::touchBall(Point ball) {
  const float reach = bat_.battReach;
  const Point finger = touchPoint_;
  const bool atBall = ball.x - reach - touchMargin <= finger.x && finger.x < ball.x &&
                      ball.y - reach - touchMargin <= finger.y &&
                      finger.y <= ball.y + reach + touchMargin;
  if (!atBall) return;
  const float speed = capped(distance(prevTouchPoint_, finger));
  // The distance from the marker is no real movement, so a new finger hits with speed 0.
  offer(finger, fingerIsNew() ? 0 : speed);
}

bool SwingTracker::noticeMiss() {
  if (!outFlag_ || speedBattFlag_ || flight_.swingOutFlag) return false;
  outFlag_ = false;
  flight_.swingOutFlag = true;
  return true;
}

void SwingTracker::swingUpward(Line& line, Point ball, float slopeFactor) {
  if (passesBall(ball)) {
    const Point point = aim(line, ball, bat_.battReach, slopeFactor);
    // Averaging comes before the cap here: 300 after 100 becomes 200 and passes. `swingDownward`
    // caps first, so there the 300 is replaced before it is averaged.
    line.speed = capped(smoothed(line.speed, prevSwingSpeed_));
    if (fingerIsNew()) line.speed = 0;
    offer(point, line.speed);
  }
  const bool followedThrough =
      releasePoint_.x > upwardFollowThrough.x || releasePoint_.y > upwardFollowThrough.y;
  if (followedThrough) {
    const Point point = aim(line, ball, bat_.battReach, slopeFactor);
    line.speed = releaseSpeed();
    offer(point, line.speed);
  }
}

// The release point is the origin while the finger is down, so a downward drag always counts as
// followed through and chops at any ball near its line. A real release never does: by then the
// finger is gone.
void SwingTracker::swingDownward(Line& line, Point ball) {
  const float reach = bat_.battReach - downwardReachCut;
  if (passesBall(ball)) {
    const Point point = aim(line, ball, reach);
    line.speed = capped(line.speed);
    line.speed = fingerIsNew() ? 0 : smoothed(line.speed, prevSwingSpeed_);
    if (!fingerIsNew()) offer(point, line.speed);
  }
  const bool followedThrough =
      releasePoint_.x > downwardFollowThrough.x || releasePoint_.y < downwardFollowThrough.y;
  if (followedThrough) {
    const Point point = aim(line, ball, reach);
    line.speed = releaseSpeed();
    if (!fingerIsNew()) offer(point, line.speed);
  }
}

// After a release both points sit at x -100, so no ball right of -50 passes and the swing depends
// on its follow-through.
bool SwingTracker::passesBall(Point ball) const {
  return prevTouchPoint_.x - reachBehindFinger <= ball.x &&
         ball.x <= touchPoint_.x + reachAheadOfFinger;
}

bool SwingTracker::fingerIsNew() const { return prevTouchPoint_.x == noPreviousPointMarker.x; }

float SwingTracker::releaseSpeed() const {
  return speedBattFlag_ ? randomSpeedFrom(releaseBaseSpeed) : 0;
}

// Bends the line by the ball's zone and steps back along it from the ball.
Point SwingTracker::aim(Line& line, Point ball, float reach, float slopeFactor) {
  swingZone_ = zoneOf(ball.y, line.heightAtBall, bat_.swingBand);
  const SlopeFactors factors = zoneFactors[static_cast<int>(swingZone_)];
  line.slope = line.slope * (line.slope > 0 ? factors.rising : factors.falling) * slopeFactor;
  // Dividing by this length makes the step `reach` long at any slope. With a slope of 0.75 it is
  // 1.25, so a reach of 50 puts the bat 40 to the left of the ball and 30 below it.
  const float length = std::sqrt(1 + line.slope * line.slope);
  return {ball.x - reach / length, ball.y - reach * line.slope / length};
}

void SwingTracker::offer(Point point, float speed) {
  if (flight_.swingOutFlag || flight_.creatBattFlag) return;
  // A refused point leaves `creatBattFlag` unset, so a later step can still make the bat.
  if (point == Point{} || point.x > swingLimit) return;
  // A bat made by the release settles the pitch; otherwise `noticeMiss` would report it as missed
  // in the next step.
  if (speedBattFlag_) outFlag_ = false;
  flight_.creatBattFlag = true;
  swing_ = {point, speed};
}
