#pragma once

#include "shell/Session.h"
#include "support/Batter.h"
#include "support/PlayTest.h"

/// For playing MINOR and MAJOR, from the menu onwards.
class LeagueTest : public PlayTest {
 public:
  /// Launches the game and waits for the menu. The progress is that of a first run,
  /// and may be changed before a league is entered.
  void reachMenu();
  /// Goes into a league, from the launch or from the menu.
  void enterLeague(int league = mode::minor);

  void pause();
  /// Pause, RETRY and YES.
  void retryFromPause();

  Batter batter{*this};
};
