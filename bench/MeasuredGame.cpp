/*
 * Launches a 1280 by 720 game with sound and, from the harness's frame callback, draws each frame
 * and records its time and draw calls. Frames played inside hurry are skipped. readings sums up
 * what was recorded since forgetFrames, except for the slowest building, which is kept throughout.
 */
#include "bench/MeasuredGame.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "tools/harness/Timing.h"

MeasuredGame::MeasuredGame() {
  settings.width = 1280;
  settings.height = 720;
  settings.sound = true;
  launch();
  harness().watchFrames([this](std::chrono::nanoseconds stepTime) { finishFrame(stepTime); });
}

void MeasuredGame::hurry(const std::function<void()>& play) {
  hurrying_ = true;
  play();
  hurrying_ = false;
}

void MeasuredGame::countInNextFrame(const std::function<void()>& work) {
  // Adds up over several calls; the next frame that is not hurried takes the sum and sets it back
  // to zero.
  extraWork_ += timeOf(work);
}

void MeasuredGame::forgetFrames() {
  frameTimes_.clear();
  totalStepTime_ = 0;
  mostDrawCalls_ = 0;
}

Readings MeasuredGame::readings() const {
  if (frameTimes_.empty()) return {};
  std::vector<double> times = frameTimes_;
  std::ranges::sort(times);
  return {{figure::step.name, totalStepTime_ / static_cast<double>(times.size())},
          {figure::calls.name, mostDrawCalls_},
          {figure::frame.name, times[times.size() / 2]},
          {figure::slowest.name, times.back()},
          {figure::build.name, slowestBuilding_}};
}

void MeasuredGame::finishFrame(std::chrono::nanoseconds stepTime) {
  if (hurrying_) return;
  stepTime += std::exchange(extraWork_, {});
  std::optional<int> drawCalls;
  const double time = inMilliseconds(stepTime + timeOf([&] { drawCalls = harness().draw(); }));
  ASSERT_TRUE(drawCalls) << "This machine cannot draw.";
  mostDrawCalls_ = std::max(mostDrawCalls_, *drawCalls);

  const engine::Node* running = engine::director().runningScene();
  // A frame that changes the running scene counts as building, and stays out of both the frame
  // times and the step total.
  if (std::exchange(scene_, running) != running) {
    slowestBuilding_ = std::max(slowestBuilding_, time);
  } else {
    frameTimes_.push_back(time);
    totalStepTime_ += inMilliseconds(stepTime);
  }
}
