#pragma once

#include <array>
#include <string>

/// The numbered lines that name the three tiers nearest to completion, nearest first. A tier is a
/// candidate while the player is working on it and its group is open; when there are fewer than
/// three of those, unfinished groups and then finished ones fill the list in catalogue order.
std::array<std::string, 3> closestAchievementLines();
