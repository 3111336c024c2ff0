#pragma once

#include <string_view>

// What the shell and the modes share for one run of the game. None of it is saved.

/// The values of `gamemode`. An online match has none of its own: it runs as `menu`.
namespace mode {
enum : int {
  menu = -1,
  minor = 0,
  major = 1,
  moonStar = 2,
  training = 4,
  bunt = 5,
  total = 6,
  faster = 7,
  giant = 8,
  cutter = 9,
  moonStar2 = 10,
};
}

inline int gamemode = mode::menu;

// Set when the menu opens the options or the achievements screen, cleared when it starts a game.
// A screen built while its flag is set closes by popping its scene; otherwise it asks the HUD that
// holds it to remove it.
inline bool optionMenuFlag = false;
inline bool achieveMenuFlag = false;

/// Whether the host has signed the player in to the online games service.
inline bool googleSignInfo = false;

/// Set once the menu has loaded the saved progress.
inline bool progressLoaded = false;

/// Set when no save existed at start; the tutorial clears it.
inline bool firstRunFlag = false;

/// Set once all ten gold-bat pieces are held, and never cleared.
inline bool goldGetCompleteFlag = false;

/// The shell's notifications. None of them carries anything.
namespace notice {
inline constexpr std::string_view saveGameData = "saveGameData";
inline constexpr std::string_view resetScores = "resetScores";
inline constexpr std::string_view removeOption = "removeOption";
inline constexpr std::string_view removeAchieve = "removeAchieve";
inline constexpr std::string_view signOk = "signOk";
inline constexpr std::string_view multiGameStart = "multiGameStart";
inline constexpr std::string_view cancleMulti = "cancleMulti";
inline constexpr std::string_view inviteStart = "inviteStart";
}  // namespace notice
