#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"

class Handshake;
class MatchResultScreen;

/// Brings the two players' answers to the rematch question together, in whichever order they come.
/// Two times yes start another race. Anything else, or fifteen seconds of silence, ends with the
/// MAIN MENU button.
class Rematch {
 public:
  /// `startRematch` runs on both sides when the next race starts.
  Rematch(Handshake& handshake, std::function<void()> startRematch);

  /// The screen that asks the question. The opponent may well answer before there is one.
  void askOn(MatchResultScreen& screen);

  // This player's answer.
  void gameoverReMatchYes();
  void gameoverReMatchNO();

  // The opponent's messages.
  void rematch();
  void noAnswer();

  /// Both have said yes, and the race has not started yet.
  bool agreed() const;
  /// The leader's start of the agreed race has arrived.
  void beginStart();

 private:
  void startWaiting();
  void RequestToRematchDuringTenSec();
  void retryStartGame();
  void takeRefusal();
  void start();
  void reset();

  Handshake& handshake_;
  std::function<void()> startRematch_;
  engine::Handle<MatchResultScreen> screen_;
  bool rematchAccepted_ = false;
  bool opponentAnswered_ = false;
  int rematchCountdown_ = 0;
  engine::Timer countdown_;
};
