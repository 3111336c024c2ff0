/*
 * Connects the host's calls to the director, which runs the scenes. The host launches the
 * application once, then steps and draws; touches wait in a queue between steps. The time of the
 * last frame is shared by launching, stepping and returning to the foreground, so that only
 * running time reaches the scenes.
 */
#include "engine/app/Runtime.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Clock.h"

namespace engine {

Runtime::Runtime(RuntimeSettings settings)
    : journal_(std::move(settings.listener)),
      folders_(std::move(settings.resourceFolder), std::move(settings.dataFolder)),
      viewport_(settings.frameSize),
      audio_(settings.sound),
      lastFrameTime_(Clock::current().elapsedSeconds()) {}

// Members go in reverse order of declaration, so the director goes before the application, and
// both before the services declared above them.
Runtime::~Runtime() = default;

void Runtime::launch(std::unique_ptr<Application> application) {
  application_ = std::move(application);
  director_.dispatch([&] { application_->launched(); });
  if (const auto& damaged = store_.damagedFile()) {
    // Shows only the file name: "a/b/save" gives "save". Without a slash, `npos + 1` wraps to 0
    // and the whole text is kept.
    messageBoxes_.show(fmt::format("The saved progress could not be read.\nIt is kept as {}.",
                                   damaged->substr(damaged->rfind('/') + 1)),
                       "Damaged save");
  }
  // Taken again so that the first step does not count the time spent launching.
  lastFrameTime_ = Clock::current().elapsedSeconds();
}

void Runtime::step() {
  // Leaves queued touches in place; they are delivered by the first step after the return.
  if (inBackground_) return;
  const double now = Clock::current().elapsedSeconds();
  const auto seconds = static_cast<float>(now - std::exchange(lastFrameTime_, now));
  // The queue is swapped out first, so a touch queued during delivery waits for the next step and
  // cannot disturb this loop.
  for (const auto& deliver : std::exchange(touches_, {})) deliver();
  director_.advance(seconds);
}

int Runtime::draw() {
  renderer_.beginFrame();
  director_.draw(renderer_);
  const int drawCalls = renderer_.endFrame();
  pictures_.preloadInto(renderer_);
  return drawCalls;
}

void Runtime::queueTouch(Touch::Phase phase, int finger, Point at) {
  touches_.emplace_back([=, this] { director_.touch(phase, finger, at); });
}

void Runtime::enterBackground() {
  // A repeated call ends here, so the application hears of each change once.
  if (std::exchange(inBackground_, true)) return;
  director_.dispatch([&] { application_->suspended(); });
}

void Runtime::enterForeground() {
  if (!std::exchange(inBackground_, false)) return;
  // Without this, the first step would advance the scenes by the whole time spent in the
  // background.
  lastFrameTime_ = Clock::current().elapsedSeconds();
  director_.dispatch([&] { application_->resumed(); });
}

}  // namespace engine
