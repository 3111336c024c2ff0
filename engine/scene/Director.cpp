/*
 * Queues scene changes and applies them in `settle`, after the outermost handler has returned, so
 * a handler does not lose its scene halfway through. Time, touches and the back key enter through
 * `dispatch`; drawing does not. Dropped scenes join the removed nodes and are destroyed with them.
 */
#include "engine/scene/Director.h"

#include "engine/core/Journal.h"

namespace engine {

Director::Director() { overlay_.enterStage(); }

Director::~Director() {
  while (!stack_.empty()) dropTopScene();
  // `removedNodes_` is destroyed before `overlay_`, so the overlay must be emptied while that list
  // still exists.
  overlay_.removeAllChildren();
  destroyRemovedNodes();
}

void Director::pushScene(std::unique_ptr<Scene> scene) {
  changes_.push_back({.dropsTop = false, .next = std::move(scene)});
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
  changes_.push_back({.dropsTop = true, .next = std::move(scene)});
}

void Director::popScene() { changes_.push_back({.dropsTop = true}); }

void Director::end() {
  if (!ended_) journal().record(Event::Kind::exit);
  ended_ = true;
}

void Director::advance(float seconds) {
  // A change of the time scale during a frame holds from the next one.
  const float scaled = seconds * timeScale_;
  if (paused_) return;
  scheduler_.forEachDueJob([&](Job& job) {
    // Each job has its own dispatch, so what it changes is normally settled before the next job
    // runs. The pause is tested again because an earlier job may have set it.
    if (!paused_) dispatch([&] { job.advance(job, scaled); });
  });
}

void Director::touch(Touch::Phase phase, int finger, Point at) {
  if (stack_.empty()) return;
  dispatch([&] { input_.touch(*runningScene(), overlay_, phase, finger, at); });
}

void Director::backKey() {
  if (stack_.empty()) return;
  dispatch([&] { InputRouter::backKey(*runningScene()); });
}

void Director::draw(Renderer& renderer) const {
  if (const Scene* scene = runningScene()) scene->drawTree(renderer, {});
  overlay_.drawTree(renderer, {});
}

void Director::settle() {
  // Stage hooks may queue further changes, which this loop picks up too. The depth is still 1
  // here, so a dispatch inside a hook does not settle again.
  while (!changes_.empty()) {
    SceneChange change = std::move(changes_.front());
    changes_.pop_front();
    apply(std::move(change));
  }
  destroyRemovedNodes();
}

void Director::apply(SceneChange change) {
  // A covered scene stays on the stack and enters the stage again once those above it are gone.
  if (Scene* top = runningScene()) change.dropsTop ? dropTopScene() : top->leaveStage();
  if (change.next) stack_.push_back(std::move(change.next));
  stack_.empty() ? end() : runningScene()->enterStage();
}

void Director::dropTopScene() {
  runningScene()->leaveStage();
  runningScene()->retire();
  removedNodes_.push_back(std::move(stack_.back()));
  stack_.pop_back();
  destroyRemovedNodes();
}

void Director::destroyRemovedNodes() {
  // Oldest first, so a node goes before the layer that it was removed from. Destructors may add
  // more.
  for (std::size_t i = 0; i < removedNodes_.size(); ++i) removedNodes_[i].reset();
  removedNodes_.clear();
}

}  // namespace engine
