#include "engine/scene/Timer.h"

#include "engine/scene/Node.h"

namespace engine {

void Timer::start(Node& owner, float interval, std::function<void()> callback) {
  interval_ = interval;
  if (running()) return;
  task_ = owner.startJob(Job::Kind::timer, [this, callback = std::move(callback), waited = 0.0](
                                               Job&, float seconds) mutable {
    waited += seconds;
    if (waited < interval_ - timeTolerance) return;
    // Ticks that did not fit into this frame are dropped, not made up for later.
    waited = interval_ > 0 ? std::fmod(std::max(waited - interval_, 0.0), double{interval_}) : 0;
    callback();
  });
}

}  // namespace engine
