#pragma once

#include <vector>

/// Divides a frame's time into the steps of the training field's world, in seconds. Unlike a game,
/// a practice keeps its pace on a slow device, though it gives up on a frame that is very late.
std::vector<float> subSteps(float frameSeconds);
