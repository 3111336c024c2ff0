#pragma once

#include "match/MatchState.h"
#include "support/Batter.h"
#include "support/PlayTest.h"

/// For playing one side of an online match. The test is the host, and so also the opponent.
class MatchTest : public PlayTest {
 public:
  enum class Side { leader, follower };

  /// A bar step that takes a bar from its start to the middle.
  static constexpr int wholeRace = 230;

  /// From the launch or the menu into the match scene, signed in, before any message has come.
  void enterMatch();
  /// On through the handshake and "GO!", forgetting the way there. A leader draws its own table.
  void startRace(Side side = Side::follower, int table = 0);
  /// Reports a flight to the HUD as the play layer does. The code is a `HitResultCode`.
  void scoreHit(float distance, int code = 1);

  /// Waits until a button of the result screen has slid in and come to rest.
  bool awaitButton(std::string_view caption);
  /// Has the opponent win, waits for the rematch question and forgets the way there.
  void loseRace();

  /// The requests to the host since the last call, each with its number, as in "multiScore 12".
  Names takeRequests();
  /// Whether the play layer takes touches.
  bool canBat();

  Batter batter{*this};
};
