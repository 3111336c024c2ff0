#pragma once

#include <deque>

#include "engine/core/Service.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Runs the stack of scenes: it gives the top one time, input and the screen.
///
/// Everything that calls game code goes through `dispatch`. Scene changes take effect, and removed
/// nodes are destroyed, when the outermost dispatch returns.
class Director : public Service<Director> {
 public:
  Director();
  ~Director();

  void pushScene(std::unique_ptr<Scene> scene);
  void replaceScene(std::unique_ptr<Scene> scene);
  /// Popping the last scene ends the program.
  void popScene();
  Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

  /// Asks the host to end the program.
  void end();
  bool ended() const { return ended_; }

  /// Stops actions, updates and timers. Drawing, input and scene changes go on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }

  /// Multiplies the time that actions, updates and timers are given.
  void setTimeScale(float scale) { timeScale_ = scale; }
  float timeScale() const { return timeScale_; }

  /// Always on stage, drawn above every scene and asked for touches before it.
  Node& overlay() { return overlay_; }

  template <class Handler>
  void dispatch(Handler&& handler) {
    ++dispatchDepth_;
    handler();
    if (dispatchDepth_ == 1) settle();
    --dispatchDepth_;
  }

  void advance(float seconds);
  void touch(Touch::Phase phase, int finger, Point at);
  void backKey();
  void draw(Renderer& renderer) const;

 private:
  friend class Node;

  struct SceneChange {
    bool dropsTop;
    std::unique_ptr<Scene> next;
  };

  void settle();
  void apply(SceneChange change);
  void dropTopScene();
  void destroyRemovedNodes();

  Scheduler scheduler_;
  InputRouter input_;
  Node overlay_;
  std::vector<std::unique_ptr<Scene>> stack_;
  std::deque<SceneChange> changes_;
  std::vector<std::unique_ptr<Node>> removedNodes_;
  int dispatchDepth_ = 0;
  float timeScale_ = 1;
  bool paused_ = false;
  bool ended_ = false;
};

inline Director& director() { return Director::current(); }

}  // namespace engine
