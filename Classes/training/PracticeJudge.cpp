#include "training/PracticeJudge.h"

#include <utility>

#include "field/LandingStrip.h"
#include "field/PitchedBall.h"
#include "hud/GameNotices.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "training/TrainingState.h"

using namespace engine;

namespace {

/// A little beyond the place from which the ball is pitched.
constexpr float exitLine = 495;

/// In a practice the ball lands on the floor that is drawn. Not scaled with the window.
constexpr Point practiceGround{0, 8};

}  // namespace

PracticeJudge::PracticeJudge(FlightState& flight, const PitchedBall& ball, LandingStrip& strip)
    : flight_(flight), ball_(ball), strip_(strip) {}

bool PracticeJudge::watch() {
  const Point ball = ball_.position();
  if (ball.x < 0 && !strip_.laid()) callOutAndReset();
  if (!playMode) {
    strip_.watch(ball);
    return false;
  }

  strip_.watch(ball, practiceGround);
  if (isOffScreen()) {
    flight_.objectTag = true;
    return !outGiven_;
  }
  // A ball that has cleared the cage may still stop short, or be rolled back by its spin.
  if (landedFlag_ && (isInCage() || ball_.atRest())) callOut();
  return false;
}

bool PracticeJudge::touchGround() {
  if (landedFlag_) return false;
  if (!flight_.swingOutFlag) {
    judgeLanding();
  } else if (!playMode) {
    flight_.objectTag = true;
  }
  return true;
}

void PracticeJudge::touchCage() {
  if (flight_.swingOutFlag) {
    flight_.objectTag = true;
  } else if (flight_.ballStartFlag && !landedFlag_) {
    callOutAndReset();
  }
}

void PracticeJudge::callOut() {
  if (std::exchange(outGiven_, true)) return;
  notifications().post(notice::out);
  gameApp().b1();
}

void PracticeJudge::callOutAndReset() {
  callOut();
  flight_.objectTag = true;
}

void PracticeJudge::judgeLanding() {
  landedFlag_ = true;
  if (!flight_.creatBattFlag) {
    if (flight_.ballStartFlag) callOutAndReset();
  } else if (isInCage()) {
    playMode ? callOut() : callOutAndReset();
  }
  gameApp().traningGround();
}

bool PracticeJudge::isInCage() const { return ball_.position().x <= design::x(cageLength); }

bool PracticeJudge::isOffScreen() const {
  const Point ball = ball_.position();
  return ball.x > design::x(exitLine) || ball.y > design::height() || ball.y < 0;
}
