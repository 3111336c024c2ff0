#pragma once

#include "field/GroundPager.h"

/// Puts the outfield fence behind the batter's screen, and has the pager carry it on as far as
/// the stadium.
void addFence(engine::Node& layer, GroundPager& pager);
