#pragma once

#include <functional>

#include "engine/scene/Node.h"

// The two panels that greet the player on the menu. Each is centred on the window and leaves its
// removal to `onClose`.

/// Explains the gold bats.
engine::Node& addGoldBatPopup(engine::Node& parent, int z, std::function<void()> onClose);

/// Lists the three achievements closest to completion.
engine::Node& addClosestAchievements(engine::Node& parent, int z, std::function<void()> onClose);
