#pragma once

#include <string_view>

#include "hud/GameNotices.h"

/// What only the training field and its HUD layer tell each other.
namespace notice {

// From the field.

/// A practice has begun.
inline constexpr std::string_view topBack = "topBack";
/// A pitch was thrown.
inline constexpr std::string_view ballCountIncre = "ballCountIncre";
/// A ball has left the screen, which is a hit.
inline constexpr std::string_view ballCountHitIncre = "ballCountHitIncre";
/// The tutorial is opening: hide the back button.
inline constexpr std::string_view backRemove = "backRemove";
/// The tutorial's pages are up, and are gone again: hide and show the pause button.
inline constexpr std::string_view pauseOff = "pauseOff";
inline constexpr std::string_view pauseOn = "pauseOn";
/// The tutorial of a first run is over: return to the menu.
inline constexpr std::string_view firstRunLastStep = "firstRunLastStep";

// From the HUD layer.

/// The back icon has ended the practice.
inline constexpr std::string_view goMenuButton = "goMenuButton";

}  // namespace notice
