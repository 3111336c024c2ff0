#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Node.h"

class GroundPager;

/// What a night field is made of.
struct Woods {
  std::string_view ground;
  /// The left and the right half of a page's tree line.
  std::array<std::string_view, 2> trees;
  bool hasTower = false;
};

/// Plants the ground and the trees around the batter, and has the pager carry the trees on along
/// every flight.
void addWoods(engine::Node& layer, GroundPager& pager, const Woods& woods);
