#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Action.h"
#include "engine/scene/Task.h"

namespace engine {

class Renderer;

/// Where and how a new child stands. A field left at its default leaves the child as it was built.
struct Placement {
  Point at;
  std::optional<Point> anchor;
  Scale scale;
  int z = 0;
  std::optional<int> tag;
  Color color;
  std::uint8_t opacity = 255;
  float rotation = 0;
  bool visible = true;
};

/// What a node shows, for those who inspect the scene instead of drawing it.
struct Content {
  std::optional<std::string> picture;
  std::optional<Rect> rect;
  std::optional<std::string> text;
};

/// One element of the scene tree. It owns its children, which are placed in its own unscaled
/// pixels from its lower left corner, and drawn by z and then in order of adding; those with a
/// negative z go behind it. Its colour and opacity do not reach them.
///
/// A removed node stops acting and listening at once, but is destroyed only when the outermost
/// handler has returned, so a handler may remove its own node and go on using it.
class Node {
 public:
  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The tree.

  /// Builds a child in place: `add<Sprite>({.at = home, .z = 3}, "ball.png")`.
  template <class T, class... Arguments>
  T& add(const Placement& placement, Arguments&&... arguments) {
    return adopt(placement, std::make_unique<T>(std::forward<Arguments>(arguments)...));
  }

  template <class T>
  T& adopt(const Placement& placement, std::unique_ptr<T> child) {
    T& added = *child;
    attach(placement, std::move(child));
    return added;
  }

  /// Takes this node out of its parent, if it has one.
  void remove();
  /// Removes the child that `child(tag)` finds, if there is one.
  void removeChild(int tag);
  void removeAllChildren();

  /// The direct child with that tag: the one with the lowest z, and of those the oldest.
  Node* child(int tag) const;
  /// In drawing order.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }
  std::optional<int> tag() const { return tag_; }
  int z() const { return z_; }

  bool onStage() const { return onStage_; }
  /// Whether this node or an ancestor has been removed.
  bool removed() const { return removed_; }

  // Looks.

  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  /// The share of the size about which the node turns and scales, and by which it is placed.
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  void setScaleX(float factor) { scale_.x = factor; }
  /// Clockwise, in degrees.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Visible together with all of its ancestors.
  bool shown() const;

  Transform toParent() const;
  Transform toScreen() const;
  Rect boxInParent() const { return toParent().boxAround(size_); }
  Rect boxOnScreen() const { return toScreen().boxAround(size_); }

  virtual Content content() const { return {}; }

  // Time. All of it sleeps while the node is off stage and ends when it is removed.

  Task run(const Action& action);
  /// A delayed call, which counts as an action.
  Task after(float seconds, std::function<void()> callback);
  void stopActions();
  void pauseActions() { actionsPaused_ = true; }
  void resumeActions() { actionsPaused_ = false; }
  bool actionsPaused() const { return actionsPaused_; }

  /// Has `update` called in every frame, after the nodes that asked earlier.
  void startUpdates();
  /// Ends the updates and all timers.
  void stopSchedules();

  /// Listens to a notification, also off stage, until the node is removed or stops observing.
  void observe(std::string_view name, Observer observer);
  void stopObserving() { subscriptions_.clear(); }

  // Walking.

  /// Calls `visitor` with this node and all below it, in drawing order. It must not change the
  /// tree.
  void visit(const std::function<void(Node&)>& visitor);
  /// Draws this node and all below it.
  virtual void drawTree(Renderer& renderer, const Transform& parentToScreen) const;

 protected:
  /// Runs whenever the node comes on stage, after its children have.
  virtual void enteredStage() {}
  /// Runs whenever the node is covered or removed, before its children are.
  virtual void leftStage() {}
  virtual void update(float /*seconds*/) {}
  virtual void draw(Renderer& /*renderer*/, const Transform& /*toScreen*/) const {}

  /// Makes the position that of the lower left corner at scale 1, whatever the anchor.
  void placeByCorner() { placedByCorner_ = true; }
  void stackChildrenInParent() { isGroup_ = true; }

 private:
  friend class Director;
  friend class Timer;
  template <class>
  friend class Handle;

  void attach(const Placement& placement, std::unique_ptr<Node> child);
  void enterStage();
  void leaveStage();
  void retire();
  std::vector<Node*> currentChildren() const;
  void gatherStack(std::vector<Node*>& stack) const;
  template <class OnChild, class OnSelf>
  void walkStack(OnChild onChild, OnSelf onSelf) const;
  Task startJob(Job::Kind kind, std::function<void(Job&, float)> advance);
  void endJobs(Job::Kind kind);
  std::weak_ptr<const void> lifeSign() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::optional<int> tag_;
  int z_ = 0;

  Point position_;
  Point anchor_;
  Size size_;
  Scale scale_;
  float rotation_ = 0;
  Color color_;
  std::uint8_t opacity_ = 255;
  bool visible_ = true;
  bool placedByCorner_ = false;
  bool isGroup_ = false;
  bool hasHadGroup_ = false;

  bool onStage_ = false;
  bool removed_ = false;
  bool actionsPaused_ = false;
  Task updates_;
  std::vector<std::weak_ptr<Job>> jobs_;
  std::vector<Subscription> subscriptions_;
  mutable std::shared_ptr<const void> lifeSign_;
};

}  // namespace engine
