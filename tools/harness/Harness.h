#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Journal.h"
#include "engine/scene/Touch.h"

namespace engine {
class Application;
class Image;
class Node;
class OffscreenContext;
class Runtime;
}  // namespace engine

struct HarnessSettings {
  int width = 960;  ///< Of the frame, in pixels.
  int height = 640;
  bool sound = false;  ///< Whether to decode the sounds and play them on the sound device.
  std::filesystem::path resources;
  std::filesystem::path data;
  std::int64_t clock = 0;  ///< The calendar time at launch, in seconds. It seeds the game.

  // Both optional: for a test that brings a part of a real host along.
  std::function<void(std::string_view method, int argument)> onRequest;
  std::function<void()> beforeFrame;
};

/// An event, and how many frames had begun when it happened.
struct RecordedEvent : engine::Event {
  std::int64_t frame = 0;
};

/// A host with no window, no sound and a simulated clock, which records all that the game does.
/// The same settings and the same calls give the same game. Each call is complete, with any scene
/// change that it causes, when it returns. OpenGL is not touched until something is drawn.
class Harness {
 public:
  Harness(const HarnessSettings& settings, std::unique_ptr<engine::Application> application);
  ~Harness();

  /// One frame of exactly 1/60 s, not drawn. In the background it is only counted.
  void step();
  std::int64_t frame() const;

  /// Calls `watcher` after every frame with the real time that it and the touches before it took.
  void watchFrames(std::function<void(std::chrono::nanoseconds)> watcher);

  /// Draws the scene as it stands, to completion. Returns the number of draw calls, or nothing on
  /// a machine that cannot draw.
  std::optional<int> draw();
  /// Draws the scene as it stands and returns its pixels.
  std::optional<engine::Image> capture();
  /// The same, into a PNG file.
  bool screenshot(const std::filesystem::path& file);

  /// The one finger, in design units.
  void touch(engine::Touch::Phase phase, engine::Point at);
  /// Clears the edit box on screen, types into it and presses Return. False if there is none.
  bool type(std::string_view text);
  void dismissMessageBox();

  /// The running scene, flat, in drawing order.
  std::vector<engine::Node*> nodes() const;

  /// What has happened since launch, or since the events were last forgotten.
  const std::vector<RecordedEvent>& events() const { return events_; }
  void forgetEvents() { events_.clear(); }

  engine::Runtime& runtime() { return *runtime_; }

 private:
  class SimulatedClock;
  class SilentHost;

  std::function<void()> beforeFrame_;
  std::vector<RecordedEvent> events_;
  std::unique_ptr<SimulatedClock> clock_;
  std::unique_ptr<SilentHost> host_;
  std::unique_ptr<engine::OffscreenContext> context_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::function<void(std::chrono::nanoseconds)> watcher_;
  std::chrono::nanoseconds timeOfTouches_{};
};

/// The name of a node's C++ class, without its namespace.
std::string classNameOf(const engine::Node& node);
