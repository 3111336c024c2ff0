#pragma once

#include <cassert>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Remembers a node that may be removed. It tests false from the moment of the removal, though the
/// handler that caused it can still reach the node through `->` until it returns.
template <class T = Node>
class Handle {
 public:
  Handle() = default;
  Handle(T& node) : node_(&node), lifeSign_(static_cast<const Node&>(node).lifeSign()) {}

  explicit operator bool() const { return !lifeSign_.expired() && !node_->removed(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    assert(!lifeSign_.expired());
    return *node_;
  }

  /// Removes the node, if it is still there.
  void remove() const {
    if (*this) node_->remove();
  }

 private:
  T* node_ = nullptr;
  std::weak_ptr<const void> lifeSign_;
};

/// Removes those of the nodes that are still there, and forgets them all.
inline void removeAll(std::vector<Handle<>>& nodes) {
  for (const Handle<>& node : std::exchange(nodes, {})) node.remove();
}

}  // namespace engine
