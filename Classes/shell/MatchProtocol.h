#pragma once

#include <string_view>

// What the game and its host's match service agree on.

/// The game's messages to the opponent, as methods of the host.
namespace hostMethod {
inline constexpr std::string_view multiRandom = "multiRandom";    ///< With a handshake number.
inline constexpr std::string_view multiStart = "multiStart";      ///< With a pitch table.
inline constexpr std::string_view multiScore = "multiScore";      ///< With a bar step.
inline constexpr std::string_view multiRematch = "multiRematch";  ///< With an answer.
inline constexpr std::string_view multiHomerun = "multiHomerun";
inline constexpr std::string_view multiOut = "multiOut";
inline constexpr std::string_view multiReject = "multiReject";
}  // namespace hostMethod

/// Handshake numbers and pitch tables are counted from 0 to below these.
inline constexpr int handshakeNumberCount = 128;
inline constexpr int pitchTableCount = 30;

/// The answers to the rematch question. Any other number counts as no.
inline constexpr int rematchYes = 1;
inline constexpr int rematchNo = 0;
