#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Owns nodes that come and go together without making a layer of them: they are stacked, each by
/// its own z, among the other children of the group's parent. A group is not moved or hidden.
class Group : public Node {
 public:
  Group() { stackChildrenInParent(); }
};

}  // namespace engine
