#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Node.h"

/// A mark on the field, and the achievement counter of the flights that pass it and not the next.
struct Band {
  float from;  ///< In design units.
  int* counterCopy;
  std::string_view label;
};

/// Counts a flight in the last of the bands that it has reached, if in any.
void countInBand(std::span<const Band> bands, float reached);

/// Shows where a band begins: a level or upright line that stays a hairline at any zoom, and the
/// band's label. The line and the label's place are in design units.
void markBand(engine::Node& layer, const Band& band, engine::Rect line, engine::Point labelAt);
