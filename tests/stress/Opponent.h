#pragma once

#include <deque>
#include <string_view>

#include "stress/Dice.h"
#include "support/PlayTest.h"

/// Stands in for the host's match service and for the player at its other end. It keeps to the
/// protocol, but takes its time, and may refuse a rematch or walk away from the question.
class Opponent {
 public:
  Opponent(PlayTest& game, Dice& dice) : game_(game), dice_(dice) {}

  /// Takes note of a call that the game has made on its host.
  void hear(const RecordedEvent& call);
  /// Delivers the messages that are due.
  void speak();

 private:
  struct Message {
    std::int64_t due;
    std::string_view entryPoint;
    int number;
  };

  void say(std::string_view entryPoint, int number = 0, float afterSeconds = 0);
  void shakeHands(int theirNumber);
  void answerRematch();
  void bat();

  PlayTest& game_;
  Dice& dice_;
  std::deque<Message> messages_;
  bool inRoom_ = false;
  int longestStep_ = 0;
};
