#include "support/Batter.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Layer.h"

using namespace engine;

namespace {

// The ball is met as early as the dotted line allows, before most pitches have dropped far.
constexpr float strikeX = 240;

// The finger rests for two steps first, so that its arrival does not count towards its speed.
constexpr int restingSteps = 2;

// Longer than a ceremony with its announcement, and than any flight.
constexpr float patience = 90;

// Searching the whole scene in every frame would make long games slow.
constexpr int framesBetweenGlances = 60;

}  // namespace

void Batter::pitch() {
  const bool pressed = game_.runUntil([this] { return callPitch(); }, patience);
  if (pressed) game_.runUntil([this] { return ball().has_value(); });
}

bool Batter::callPitch() {
  if (!pitchButton() || !pitchButton()->shown() || ball()) return false;
  pressPitchButton();
  return pitchButton() && !pitchButton()->shown();
}

void Batter::swing(Stroke stroke) {
  ASSERT_TRUE(ball()) << "There is no pitch to swing at.";
  Point seen = *ball();
  Point pace;
  const auto watchOneStep = [&] {
    game_.frames(1);
    if (!ball()) return false;
    pace = *ball() - seen;
    seen = *ball();
    return true;
  };
  const auto expected = [&](int steps) { return seen + pace * static_cast<float>(steps); };

  while (expected(restingSteps + 1).x > strikeX) ASSERT_TRUE(watchOneStep());
  const float angle = stroke.degrees * std::numbers::pi_v<float> / 180;
  const Point meeting = expected(restingSteps + 1);
  // Half of the stroke lies before the ball, or as much as there is room for above the ground.
  const float backswing = std::min(stroke.length / 2, (meeting.y - 1) / std::abs(std::sin(angle)));
  const Point from = meeting - Point{std::cos(angle), std::sin(angle)} * backswing;

  game_.down(from);
  for (int step = 0; step < restingSteps; ++step) ASSERT_TRUE(watchOneStep());
  const Point toBall = expected(1) - from;
  const Point to = from + toBall * (stroke.length / length(toBall));
  game_.move(to);
  game_.frames(1);
  game_.up(to);
  game_.frames(2);
}

void Batter::swingAndMiss() {
  game_.swipe({130, 5}, {150, 6}, 2);
  game_.frames(2);
}

bool Batter::hit(Stroke stroke) {
  pitch();
  swing(stroke);
  return waitForNextPitch();
}

bool Batter::miss() {
  pitch();
  swingAndMiss();
  return waitForNextPitch();
}

bool Batter::leave() {
  pitch();
  return waitForNextPitch();
}

bool Batter::waitForNextPitch() {
  const auto playing = [this] {
    return pitchButton() && static_cast<Layer*>(pitchButton()->parent())->touchEnabled();
  };
  const auto settled = [&] {
    if (game_.harness().frame() % framesBetweenGlances == 0) closePanels();
    return !playing() || (pitchButton()->shown() && !ball());
  };
  return game_.runUntil(settled, patience) && playing();
}

void Batter::pressPitchButton() {
  ASSERT_TRUE(pitchButton());
  game_.tap(pitchButton()->position());
}

// A ninja pitch's decoys come after the real ball.
std::optional<Point> Batter::ball() {
  if (!ballBatch_) {
    for (Node* node : game_.findAll(picture("ballFace-hd.png"))) {
      if (node->tag() == 7 || node->tag() == 8) ballBatch_ = *node;
    }
  }
  if (!ballBatch_ || ballBatch_->children().empty()) return std::nullopt;
  return ballBatch_->children().front()->position();
}

void Batter::closePanels() {
  if (game_.sees(text("GOLD BAT!"))) game_.tap(picture("main_x01-hd.png"));
}

Node* Batter::pitchButton() {
  if (!pitchButton_) {
    for (const std::string_view name : {"pitch-hd.png", "goldbutton01-hd.png"}) {
      for (Node* node : game_.findAll(picture(name))) pitchButton_ = *node;
    }
  }
  return pitchButton_ ? &*pitchButton_ : nullptr;
}
