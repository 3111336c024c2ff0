#pragma once

#include "desktop/LinkMessage.h"

/// Follows the conversation in one room, and keeps from the game whatever an honest opponent could
/// not have said at that point.
class MessageFilter {
 public:
  /// For each message of this side.
  void noteSent(LinkMessage message);
  /// For each message of the opponent, at the moment when the game would get it.
  bool admit(LinkMessage message);

  /// Whether the last answer admitted to the rematch question was no.
  bool opponentRefused() const { return opponentAnswer_ == Answer::no; }

 private:
  enum class Answer { none, yes, no };

  static Answer answerOf(LinkMessage message);
  bool isInTurn(LinkMessage message) const;
  void startRace();

  bool started_ = false;
  bool leading_ = false;
  Answer ownAnswer_ = Answer::none;
  Answer opponentAnswer_ = Answer::none;
};
