#pragma once

#include <span>
#include <string_view>

#include "hud/LevelUpChoice.h"
#include "moon/IntroPanel.h"
#include "shell/HighScores.h"

/// What a moon-star mode counts, how it words that, and where it keeps its bests.
struct MoonRecords {
  /// This game's count of moons, and the saved best.
  const int& count;
  int& bestCount;
  /// Posted whenever the count has changed.
  std::string_view countNotice;
  /// What stands before the count during the game, and where that line ends, in design units.
  std::string_view countCaption;
  float countRight;
  /// What stands before it on the result screen.
  std::string_view resultCaption;

  HighScoreTable table;
  std::string_view leaderboard;
  std::span<const PowerUnlock> powerUnlocks;
  IntroPanel::Settings intro;

  /// Those of the running mode.
  static MoonRecords ofMode();
};
