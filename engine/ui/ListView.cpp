/*
 * Scrolls a strip of cells inside a fixed window. Dragging and gliding both end in scrollTo, which
 * clamps the offset, moves the strip the opposite way and then builds or removes cells. While a
 * finger holds the list, dragTouch moves it and update only measures its speed; once the grip is
 * gone, update moves it by that speed. dragTouch and releaseTouch read the grip unchecked, so
 * takeTouch must have accepted the touch first.
 */
#include "engine/ui/ListView.h"

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

/// A finger that strays no further than this is still tapping.
constexpr float tapSlack = 5;

/// How much the latest frame counts in the speed of a drag; the rest is the speed so far.
constexpr float latestFrameShare = 0.5f;
/// The share of its speed that a glide keeps over one second.
constexpr float glideRetention = 0.03f;
// In units per second. The decay alone would never reach zero, so a glide this slow counts as
// over.
constexpr float slowestGlide = 20;

}  // namespace

ListView::ListView(ListSettings settings)
    : Control(Rank::widget), settings_(std::move(settings)), strip_(add<Node>({})) {
  // The size comes first, because farthestOffset reads it.
  setSize(settings_.size);
  scrollTo(settings_.direction == ListSettings::Direction::vertical ? farthestOffset() : 0);
  startUpdates();
}

bool ListView::takeTouch(const Touch& touch) {
  if (grip_ || !boxOnScreen().contains(touch.at)) return false;
  grip_ = Grip{touch.at};
  speed_ = 0;
  return true;
}

void ListView::dragTouch(const Touch& touch) {
  if (!grip_->dragging && distance(touch.at, grip_->start) <= tapSlack) return;

  // The first step counts from where the finger came down, so the slack is not lost: from 100 to
  // 94 in a horizontal list scrolls by 6 at once.
  const Point from = grip_->dragging ? touch.previous : grip_->start;
  const float travel = alongInList(from) - alongInList(touch.at);
  grip_->dragging = true;
  grip_->travelThisFrame += travel;
  scrollTo(offset_ + travel);
}

void ListView::releaseTouch(const Touch& touch) {
  // The last movement still counts, and may turn a tap into a drag.
  dragTouch(touch);
  const bool tapped = !grip_->dragging;
  grip_.reset();
  if (!tapped || !settings_.onTap || !onStage() || !shown()) return;

  // With an offset of 300, a touch at 50 and cells of 40, this is 8.75, so cell 8. The range is
  // checked before the cast, which would turn -0.5 into cell 0.
  const float cell = (offset_ + alongInList(touch.at)) / along(settings_.cellSize);
  if (cell >= 0 && cell < settings_.cellCount) settings_.onTap(static_cast<int>(cell));
}

void ListView::drawTree(Renderer& renderer, const Transform& parentToScreen) const {
  renderer.pushClip((parentToScreen * toParent()).boxAround(size()));
  Node::drawTree(renderer, parentToScreen);
  renderer.popClip();
}

void ListView::update(float seconds) {
  if (seconds <= 0) return;
  if (grip_) {
    speed_ = std::lerp(speed_, grip_->travelThisFrame / seconds, latestFrameShare);
    grip_->travelThisFrame = 0;
  } else if (std::abs(speed_) > slowestGlide) {
    scrollTo(offset_ + speed_ * seconds);
    // The power makes the decay independent of the frame rate: two half seconds slow the glide as
    // much as one whole second.
    speed_ *= std::pow(glideRetention, seconds);
  }
}

float ListView::along(Point point) const {
  return settings_.direction == ListSettings::Direction::vertical ? point.y : point.x;
}

Point ListView::pointAlong(float length) const {
  return settings_.direction == ListSettings::Direction::vertical ? Point{0, length}
                                                                  : Point{length, 0};
}

float ListView::farthestOffset() const {
  // Never negative, so that a list shorter than its window stays at 0 and the clamp gets a valid
  // range.
  return std::max(0.f, along(settings_.cellSize) * settings_.cellCount - along(size()));
}

void ListView::scrollTo(float offset) {
  offset_ = std::clamp(offset, 0.f, farthestOffset());
  strip_.setPosition(pointAlong(-offset_));
  showCellsInView();
}

void ListView::showCellsInView() {
  const float length = along(settings_.cellSize);
  for (int index = 0; index < settings_.cellCount; ++index) {
    const float start = length * index;
    // A cell that merely touches the window's edge is out of view. At offset 300 in a window of
    // 100, cells of 40 show from cell 7, since cell 6 ends at 280.
    const bool inView = start + length > offset_ && start < offset_ + along(size());
    Handle<>& cell = cells_[index];
    if (!inView) {
      cell.remove();
    } else if (!cell) {
      cell = strip_.adopt({.at = pointAlong(start)}, settings_.makeCell(index));
      cell->setSize(settings_.cellSize);
    }
  }
}

}  // namespace engine
