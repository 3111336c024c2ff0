#pragma once

#include <string_view>

#include "shell/HighScores.h"

// What a finished game of the league that is being played leaves behind.

struct LeagueRecords {
  std::string_view leaderboard;  ///< The host's method that takes the score.
  HighScoreTable table;
};

LeagueRecords leagueRecords();

/// The modes that a MINOR game has opened by its best step.
struct OpenedModes {
  bool majorUnlockDue = false;
  bool buntUnlockDue = false;

  /// Shows a message box for each. MAJOR's reads a little differently after a level-up.
  void announce(bool levelUpHappened) const;
};

/// Makes the game's best step, `homerunLevelCopy`, the league's.
OpenedModes commitBestStep();
