#pragma once

#include <string_view>

/// The notifications that only an online match uses.
namespace notice {

// From the host's entry points, each for one message of the opponent.

/// `youRandom` holds the opponent's handshake number.
inline constexpr std::string_view receiveRandomNumber = "receiveRandomNumber";
/// The leader has started a race; `cycleNum` holds its pitch table.
inline constexpr std::string_view beginStart = "beginStart";
/// `youScore` holds the bar step of the opponent's hit.
inline constexpr std::string_view youTimeBarMove = "youTimeBarMove";
inline constexpr std::string_view youHomerun = "youHomerun";
inline constexpr std::string_view youOut = "youOut";
/// `youRematch` holds the opponent's answer.
inline constexpr std::string_view rematch = "rematch";
/// The opponent has stopped waiting for this player's answer.
inline constexpr std::string_view noAnswer = "noAnswer";

// Between the play layer and the HUD layer.

/// A counter has reached an achievement tier. Carries the tier's key.
inline constexpr std::string_view achieveMentMulti = "AchieveMentMulti";
/// The race is over: hide the pitch controls.
inline constexpr std::string_view gameoverPitch = "gameoverPitch";
/// The pitches start again, from the table that `cycleNum` names now.
inline constexpr std::string_view cycleInit = "cycleInit";
/// Another race starts in the same scene.
inline constexpr std::string_view viewinit = "viewinit";

}  // namespace notice
