#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// The pictures of a step's trophy, as the menu and the ceremony show it: a bronze, silver or gold
/// cup on a stone, with the step's number on it.
namespace trophy {

inline constexpr std::string_view cupSheet = "trop-base-hd.png";
inline constexpr std::string_view stoneFrame = "trop-stone-hd.png";

/// The step's cup in `cupSheet`.
engine::Rect cupCell(int step);

/// Adds the step's number, by its centre. The last step gets a star instead.
engine::Node& addMark(engine::Node& parent, engine::Placement placement, int step);

}  // namespace trophy
