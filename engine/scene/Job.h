#pragma once

#include <functional>

namespace engine {

class Node;

/// Work that the scheduler does for a node in every frame.
struct Job {
  enum class Kind { action, update, timer };

  Kind kind;
  Node* owner;
  std::function<void(Job&, float seconds)> advance;
  bool ended = false;
};

}  // namespace engine
