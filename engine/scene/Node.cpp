/*
 * Keeps the scene tree, and each node's place, drawing and work over time. An attached node enters
 * the stage with its parent; `remove` takes it off, retires its whole subtree and hands it to the
 * director, which destroys it later. Nodes hold only weak references to their jobs and end them by
 * setting a flag. Drawing and visiting share `walkStack`, so both follow the same order.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Director.h"

namespace engine {

Node::~Node() {
  // Jobs hold a plain pointer to their owner, so they must be ended even if the node was never
  // removed.
  stopActions();
  stopSchedules();
}

void Node::attach(const Placement& placement, std::unique_ptr<Node> child) {
  static constexpr Placement asBuilt;
  Node& node = *child;
  if (placement.at != asBuilt.at) node.position_ = placement.at;
  if (placement.anchor) node.anchor_ = *placement.anchor;
  if (placement.scale != asBuilt.scale) node.scale_ = placement.scale;
  if (placement.color != asBuilt.color) node.color_ = placement.color;
  if (placement.opacity != asBuilt.opacity) node.opacity_ = placement.opacity;
  if (placement.rotation != asBuilt.rotation) node.rotation_ = placement.rotation;
  if (!placement.visible) node.visible_ = false;
  node.z_ = placement.z;
  node.tag_ = placement.tag;
  node.parent_ = this;
  hasHadGroup_ |= node.isGroup_;

  // The new child goes after those with an equal z, which keeps the list sorted by z and then by
  // age. `child` and `walkStack` rely on that order.
  const auto above = std::ranges::upper_bound(children_, node.z_, {}, &Node::z_);
  children_.insert(above, std::move(child));
  // A child added to a removed node is retired too, so it can neither start jobs nor come on
  // stage.
  if (removed_) node.retire();
  if (onStage_) node.enterStage();
}

void Node::remove() {
  if (!parent_) return;
  Node& parent = *parent_;
  leaveStage();
  // The leave hooks may have removed this node themselves.
  if (!parent_) return;
  retire();
  // Looked up only now, because the leave hooks may have changed the parent's list.
  const auto own = std::ranges::find(parent.children_, this, &std::unique_ptr<Node>::get);
  director().removedNodes_.push_back(std::move(*own));
  parent.children_.erase(own);
  parent_ = nullptr;
}

void Node::removeChild(int tag) {
  if (Node* found = child(tag)) found->remove();
}

void Node::removeAllChildren() {
  // A child that a hook has already removed has no parent, so removing it again does nothing.
  for (Node* child : currentChildren()) child->remove();
}

Node* Node::child(int tag) const {
  const auto found = std::ranges::find(children_, std::optional(tag), &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

/// A copy of the list, for walks that run hooks, which may add and remove children.
std::vector<Node*> Node::currentChildren() const {
  std::vector<Node*> nodes;
  nodes.reserve(children_.size());
  for (const auto& child : children_) nodes.push_back(child.get());
  return nodes;
}

void Node::enterStage() {
  if (onStage_ || removed_) return;
  // Set before the children enter, so a child added by one of their hooks enters through `attach`.
  // A hook may also take this node off stage again, hence the second test below.
  onStage_ = true;
  for (Node* child : currentChildren()) child->enterStage();
  if (onStage_) enteredStage();
}

void Node::leaveStage() {
  if (!onStage_) return;
  // Cleared before the hook runs, so children added by it do not enter the stage.
  onStage_ = false;
  leftStage();
  for (Node* child : currentChildren()) child->leaveStage();
}

void Node::retire() {
  removed_ = true;
  stopActions();
  stopSchedules();
  stopObserving();
  for (const auto& child : children_) child->retire();
}

bool Node::shown() const { return visible_ && (!parent_ || parent_->shown()); }

Transform Node::toParent() const {
  Transform place{{scale_.x, 0}, {0, scale_.y}, position_};
  if (rotation_ != 0) {
    const float radians = rotation_ * radiansPerDegree;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    place.xAxis = Point{cosine, -sine} * scale_.x;
    place.yAxis = Point{sine, cosine} * scale_.y;
  }
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // Keeps the pivot in place while the node scales and turns about it. For a width of 100, anchor
  // 0.5 and scale 2, the pivot is 50 and lies 100 from the origin once scaled: the origin is at x
  // - 100, or at x - 50 when placed by corner.
  place.origin = position_ + ((placedByCorner_ ? pivot : Point{}) - place.turn(pivot));
  return place;
}

Transform Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

Task Node::run(const Action& action) {
  // The action begins at once, even off stage, so its starting state is that of this call and not
  // of the first frame.
  return startJob(Job::Kind::action, [action, run = action.begin(*this), elapsed = 0.0](
                                         Job& job, float seconds) mutable {
    elapsed += seconds;
    job.ended = action.isOverAt(elapsed);
    // The last moment shown is the exact duration, whether the frame came a little early or
    // overshot, so changes finish on their end values.
    run(job.ended ? action.duration : elapsed);
  });
}

Task Node::after(float seconds, std::function<void()> callback) {
  return run(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Node::stopActions() { endJobs(Job::Kind::action); }

void Node::startUpdates() {
  if (updates_.pending()) return;
  updates_ = startJob(Job::Kind::update, [this](Job&, float seconds) { update(seconds); });
}

void Node::stopSchedules() {
  endJobs(Job::Kind::update);
  endJobs(Job::Kind::timer);
}

Task Node::startJob(Job::Kind kind, std::function<void(Job&, float)> advance) {
  if (removed_) return {};
  const auto job = std::make_shared<Job>(Job{kind, this, std::move(advance)});
  // Without this sweep the list would grow with every job the node ever started.
  std::erase_if(jobs_, [](const auto& earlier) { return earlier.expired(); });
  jobs_.push_back(job);
  director().scheduler_.add(job);
  return Task(job);
}

void Node::endJobs(Job::Kind kind) {
  for (const auto& entry : jobs_) {
    if (const auto job = entry.lock(); job && job->kind == kind) job->ended = true;
  }
}

void Node::observe(std::string_view name, Observer observer) {
  if (!removed_) subscriptions_.push_back(notifications().subscribe(name, std::move(observer)));
}

std::weak_ptr<const void> Node::lifeSign() const {
  // Made on first request; it expires with the node, which is how a `Handle` learns that the node
  // is gone.
  if (!lifeSign_) lifeSign_ = std::make_shared<char>();
  return lifeSign_;
}

void Node::gatherStack(std::vector<Node*>& stack) const {
  for (const auto& child : children_) {
    stack.push_back(child.get());
    if (child->isGroup_) child->gatherStack(stack);
  }
}

/// Goes through this node and those that are stacked in it, from back to front.
template <class OnChild, class OnSelf>
void Node::walkStack(OnChild onChild, OnSelf onSelf) const {
  const auto walk = [&](const auto& stack) {
    auto child = stack.begin();
    for (; child != stack.end() && (*child)->z_ < 0; ++child) onChild(**child);
    onSelf();
    for (; child != stack.end(); ++child) onChild(**child);
  };
  // A group's children are walked by the nearest ancestor that is not a group, so walking them
  // here would visit them twice.
  if (isGroup_) return onSelf();
  if (!hasHadGroup_) return walk(children_);

  std::vector<Node*> stack;
  gatherStack(stack);
  // With a group at z 0 holding children at -1 and 5, beside a sibling at 3, the order is -1, this
  // node, the group, 3, 5.
  std::ranges::stable_sort(stack, {}, &Node::z_);
  walk(stack);
}

void Node::visit(const std::function<void(Node&)>& visitor) {
  walkStack([&](Node& child) { child.visit(visitor); }, [&] { visitor(*this); });
}

void Node::drawTree(Renderer& renderer, const Transform& parentToScreen) const {
  // This leaves out the children as well. `visit` has no such test and reaches hidden nodes too.
  if (!visible_) return;
  const Transform place = parentToScreen * toParent();
  walkStack([&](const Node& child) { child.drawTree(renderer, place); },
            [&] { draw(renderer, place); });
}

}  // namespace engine
