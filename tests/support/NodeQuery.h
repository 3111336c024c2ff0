#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// Describes the nodes that a test is looking for, as in `text("HELP")` or
/// `picture("flag.png") && tagged(3)`.
struct NodeQuery {
  std::string description;
  std::function<bool(const engine::Node&)> matches;
};

/// By file, frame or particle file name.
NodeQuery picture(std::string_view name);
NodeQuery text(std::string_view whole);
NodeQuery textContaining(std::string_view part);
NodeQuery ofClass(std::string_view name);
NodeQuery tagged(int tag);
NodeQuery operator&&(NodeQuery first, NodeQuery second);
