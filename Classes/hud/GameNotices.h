#pragma once

#include <string_view>

/// What a mode's play layer and its HUD layer tell each other. Neither calls the other.
namespace notice {

// From the play layer.

/// A flight is decided. Carries its `HitResultCode`.
inline constexpr std::string_view downball = "downball";
/// The pitch ended as an out.
inline constexpr std::string_view out = "out";
/// The field has been reset for the next pitch.
inline constexpr std::string_view clearBack = "clearBack";
/// A counter has reached an achievement tier. Carries the tier's key.
inline constexpr std::string_view achieveMent = "AchieveMent";
/// A flight that took a gold-bat piece has ended.
inline constexpr std::string_view goldEat = "goldEat";
/// A tap closes the gold-bat completion panel early.
inline constexpr std::string_view goldAniStop = "goldAniStop";

// From the HUD layer.

/// The flight has been scored, so the field may be reset.
inline constexpr std::string_view endDisplay = "endDisplay";
/// An out has been shown, so the pitch button may come back.
inline constexpr std::string_view pitchVisible = "pitchVisible";
/// The pause menu is up: stop taking touches and pause the engine.
inline constexpr std::string_view goPause = "goPause";
/// The game has ended.
inline constexpr std::string_view viewGameover = "viewGameover";
/// A new game starts in the same scene.
inline constexpr std::string_view gameViewInit = "gameViewInit";
/// The panel that counts the gold-bat pieces was closed.
inline constexpr std::string_view goldOk = "goldOk";
/// The panel of the tenth piece was closed: grant the gold-bat effect.
inline constexpr std::string_view goldOkComplete = "goldOkComplete";

}  // namespace notice
