#pragma once

#include "shell/Session.h"
#include "support/Batter.h"
#include "support/PlayTest.h"

/// For playing MINOR and MAJOR, from the menu onwards.
class LeagueTest : public PlayTest {
 public:
  /// Goes into a league, from the launch or from the menu, and forgets the way there.
  void enterLeague(int league = mode::minor);

  Batter batter{*this};
};
