/*
 * Gives widget tests a running scene without a real window: touches go straight to the director,
 * time moves in steps of a sixtieth of a second, and drawing goes through the canvas fixture. The
 * floor layer lies under the widgets, so its count shows which touches they let through.
 */
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/MessageBoxes.h"
#include "support/CanvasFixture.h"

/// A 480 by 320 scene that can be touched and drawn. It counts the touches that no widget took.
class WidgetFixture : public CanvasFixture {
 protected:
  struct Floor : engine::Layer {
    Floor() { setTouchEnabled(true); }
    void touchBegan(const engine::Touch&) override { ++touches; }
    int touches = 0;
  };

  WidgetFixture() {
    viewport_.setFrameSize({480, 320});
    // Equal sizes make one unit one pixel, so touches and pixel checks share their coordinates.
    viewport_.setDesignSize({480, 320});
    auto scene = std::make_unique<engine::Scene>();
    // The scene owns the floor. Moving the unique_ptr leaves the scene where it is, so this
    // pointer stays good after the push.
    floor_ = &scene->add<Floor>({});
    director_.dispatch([&] { director_.pushScene(std::move(scene)); });
  }

  void down(engine::Point at, int finger = 0) { director_.touch(Phase::began, finger, at); }
  void move(engine::Point at, int finger = 0) { director_.touch(Phase::moved, finger, at); }
  void up(engine::Point at, int finger = 0) { director_.touch(Phase::ended, finger, at); }
  void tap(engine::Point at) {
    down(at);
    up(at);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) director_.advance(1.f / 60);
  }
  int draw() {
    return render([&] { director_.draw(renderer_); });
  }

  using Phase = engine::Touch::Phase;

  engine::NotificationCenter notifications_;
  engine::Keyboard keyboard_;
  engine::Director director_;
  engine::MessageBoxes messageBoxes_;
  Floor* floor_;
};
