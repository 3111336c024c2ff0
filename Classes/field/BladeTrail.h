#pragma once

#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"

/// A ribbon along the most recent places of one finger. It is widest at the finger, tapers to its
/// tail and drains away from there.
class BladeTrail : public engine::Node {
 public:
  /// `stroke` is the half-width at the head. The point limit must be at least 3.
  BladeTrail(std::string_view file, float stroke, std::size_t pointLimit);

  /// Drops the oldest point at this interval, or never if it is not positive.
  void setDrainInterval(float seconds);
  /// Leads the head on to a point, in short steps.
  void push(engine::Point point);
  /// Drops points from the tail.
  void pop(std::size_t count);
  /// The finger has lifted: the trail removes itself once it has drained.
  void autoCleanup();

  /// The triangle strip as it is drawn; empty while the trail is too short to be seen.
  std::span<const engine::StripPoint> vertices() const { return vertices_; }
  engine::Content content() const override;

 protected:
  void draw(engine::Renderer& renderer, const engine::Transform& toScreen) const override;

 private:
  void popLastOne();
  void populateVertices();

  engine::TextureRef texture_;
  float strokeWidth_;
  std::size_t pointLimit_;
  std::deque<engine::Point> points_;  ///< Newest first.
  std::vector<engine::StripPoint> vertices_;
  engine::Timer drain_;
  bool autoCleanupRequested_ = false;
};
