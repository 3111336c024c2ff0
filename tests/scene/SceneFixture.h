#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "cli/TemporaryFolder.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Viewport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

/// A director with an empty scene on stage, and a story that the nodes under test add words to.
class SceneFixture : public testing::Test {
 protected:
  /// A layer that tells the story all that happens to it.
  class Witness : public engine::Layer {
   public:
    Witness(std::string& story, std::string name) : story_(story), name_(std::move(name)) {}
    ~Witness() override { tell("gone"); }
    void enteredStage() override { tell("enter"); }
    void leftStage() override { tell("exit"); }
    void update(float) override { tell("update"); }
    void touchBegan(const engine::Touch&) override { tell("down"); }
    void touchMoved(const engine::Touch&) override { tell("move"); }
    void touchEnded(const engine::Touch&) override { tell("up"); }

   private:
    void tell(const char* what) { story_ += name_ + '.' + what + ' '; }
    std::string& story_;
    std::string name_;
  };

  SceneFixture() { push(std::make_unique<engine::Scene>()); }

  engine::Scene& scene() { return *director_.runningScene(); }
  void push(std::unique_ptr<engine::Scene> next) {
    director_.dispatch([&] { director_.pushScene(std::move(next)); });
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) director_.advance(1.f / 60);
  }
  std::function<void()> tell(std::string word) {
    return [this, word] { story_ += word + ' '; };
  }
  /// The story since it was last asked for.
  std::string told() { return std::exchange(story_, {}); }

  std::string story_;
  std::vector<engine::Event> events_;
  engine::Journal journal_{[this](const engine::Event& event) { events_.push_back(event); }};
  TemporaryFolder folder_;
  engine::Folders folders_{folder_.path(), folder_.path()};
  engine::NotificationCenter notifications_;
  engine::Viewport viewport_{{480, 320}};
  engine::Pictures pictures_;
  engine::Director director_;
};
