#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/Viewport.h"

/// The game is laid out for a screen of 480 by 320. The window is always 480 wide but may be lower,
/// so positions go through these functions.
namespace design {

inline constexpr float screenWidth = 480;
inline constexpr float screenHeight = 320;

/// The window, in its own units.
inline float width() { return engine::windowSize().width; }
inline float height() { return engine::windowSize().height; }

/// Window units per design unit.
inline float xFactor() { return width() / screenWidth; }
inline float yFactor() { return height() / screenHeight; }

/// A design length or position in window units.
inline float x(float units) { return units * xFactor(); }
inline float y(float units) { return units * yFactor(); }
inline engine::Point point(float across, float up) { return {x(across), y(up)}; }
inline engine::Point point(engine::Point units) { return point(units.x, units.y); }

/// A position given as shares of the window's width and height.
inline engine::Point share(float across, float up) { return {width() * across, height() * up}; }
inline engine::Point centre() { return share(0.5f, 0.5f); }

/// The scale of the "-hd" pictures, which are drawn for 960 by 640: by width, or by height.
inline float hd() { return xFactor() / 2; }
inline float hdByHeight() { return yFactor() / 2; }

}  // namespace design
