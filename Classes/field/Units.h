#pragma once

// The measures that the physics and the pictures of a field agree on.

inline constexpr float unitsPerMetre = 32;

/// Metres.
inline constexpr float ballRadius = 0.5f;

/// Bats can be made only up to this line, in design units from the left edge.
inline constexpr float swingLimit = 235;
