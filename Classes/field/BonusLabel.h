#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// Shown for this many seconds.
inline constexpr float bonusLabelSeconds = 1;

/// Floats a few points up from where they were won: the text rises, fades and removes itself.
void showBonusLabel(engine::Node& layer, const engine::Placement& placement, std::string_view text);

/// The scale that keeps a bonus label readable while the play layer is zoomed out this far.
float bonusLabelScale(float zoom);
