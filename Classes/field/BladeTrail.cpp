/*
 * Turns a finger's path into a tapering triangle strip. Points enter at the front of a queue
 * through push and leave at the back through pop, by hand or by the drain timer. Both rebuild the
 * vertices at once, so draw can use them as they are. After autoCleanup the node removes itself as
 * soon as too few points are left to draw.
 */
#include "field/BladeTrail.h"

#include <algorithm>
#include <cassert>

#include "engine/gfx/Pictures.h"

using namespace engine;

namespace {

/// A head, a tail and one point between them to give the ribbon a width.
constexpr std::size_t fewestPoints = 3;
/// Neighbouring points are closer than this.
constexpr float longestStep = 10;
constexpr float defaultDrainInterval = 1 / 60.f;

// The columns of the picture that the parts of the ribbon show.
constexpr float headColumn = 0;
constexpr float neckColumn = 0.25f;
constexpr float bodyColumn = 0.5f;
constexpr float tailColumn = 0.75f;

/// The unit vector to the left of a step; upwards for a step of no length.
Point leftOf(Point step) {
  const float stepLength = length(step);
  return stepLength > 0 ? Point{-step.y, step.x} * (1 / stepLength) : Point{0, 1};
}

}  // namespace

BladeTrail::BladeTrail(std::string_view file, float stroke, std::size_t pointLimit)
    : texture_(pictures().texture(file)), strokeWidth_(stroke), pointLimit_(pointLimit) {
  assert(pointLimit >= fewestPoints && "point limit should be >= POINT_LIMIT_MIN");
  // Two ends give one vertex each and the points between give two, so n points need 2(n - 1): 3
  // points make 4 vertices.
  vertices_.reserve(2 * (pointLimit - 1));
}

void BladeTrail::setDrainInterval(float seconds) {
  if (seconds > 0) {
    drain_.start(*this, seconds, [this] { popLastOne(); });
  } else {
    drain_.cancel();
  }
}

void BladeTrail::push(Point point) {
  if (!points_.empty()) {
    const Point head = points_.front();
    // The extra step keeps the count above zero and the gaps below 10. A move of 25 gives 3 steps
    // of about 8.3: two points are put in between, then the new one.
    const int steps = static_cast<int>(distance(head, point) / longestStep) + 1;
    const Point step = (point - head) * (1.f / steps);
    for (int taken = 1; taken < steps; ++taken) points_.push_front(head + step * taken);
  }
  points_.push_front(point);
  // The newest points are in front, so the cut falls on the tail.
  points_.resize(std::min(points_.size(), pointLimit_));
  populateVertices();
}

void BladeTrail::pop(std::size_t count) {
  // Without the limit, dropping more points than there are would wrap the unsigned size round to a
  // huge one.
  points_.resize(points_.size() - std::min(count, points_.size()));
  populateVertices();
}

void BladeTrail::autoCleanup() {
  autoCleanupRequested_ = true;
  // A drain that already runs keeps its own interval.
  if (!drain_.running()) setDrainInterval(defaultDrainInterval);
}

Content BladeTrail::content() const { return {.picture = texture_->name()}; }

void BladeTrail::draw(Renderer& renderer, const Transform& toScreen) const {
  if (vertices_.empty()) return;
  renderer.drawStrip(texture_, vertices_, toScreen, tintOf(color(), opacity()));
}

void BladeTrail::popLastOne() {
  pop(1);
  if (autoCleanupRequested_ && points_.size() < fewestPoints) remove();
}

void BladeTrail::populateVertices() {
  vertices_.clear();
  if (points_.size() < fewestPoints) return;

  const float taper = strokeWidth_ / points_.size();
  vertices_.push_back({points_.front(), {headColumn, 0.5f}});
  for (std::size_t index = 1; index + 1 < points_.size(); ++index) {
    const Point point = points_[index];
    // The half-width shrinks evenly with the index. A stroke of 10 with 5 points has a taper of 2,
    // so the inner points get 8, 6 and 4.
    const Point side = leftOf(point - points_[index - 1]) * (strokeWidth_ - index * taper);
    const float column = index == 1 ? neckColumn : bodyColumn;
    vertices_.push_back({point + side, {column, 1}});
    vertices_.push_back({point - side, {column, 0}});
  }
  vertices_.push_back({points_.back(), {tailColumn, 0.5f}});
}
