#pragma once

/// The measures that the physics and the pictures of a field agree on.

constexpr float unitsPerMetre = 32;

/// Metres.
constexpr float ballRadius = 0.5f;

/// Bats can be made only up to this line, in design units from the left edge.
constexpr float swingLimit = 235;
