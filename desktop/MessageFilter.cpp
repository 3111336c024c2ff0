/*
 * Tracks a room as a series of races, fed by the messages of both sides. A `begin` from either
 * side opens a race and wipes the rematch answers, so each further race needs a fresh yes from
 * both. A refused message leaves the state unchanged.
 */
#include "desktop/MessageFilter.h"

#include "shell/MatchProtocol.h"

using Kind = LinkMessage::Kind;

void MessageFilter::noteSent(LinkMessage message) {
  if (message.kind == Kind::rematch) ownAnswer_ = answerOf(message);
  if (message.kind == Kind::begin) {
    // Stays set for the life of the room: once this side has begun a race, a `begin` from the
    // opponent is refused, in rematches too.
    leading_ = true;
    startRace();
  }
}

bool MessageFilter::admit(LinkMessage message) {
  if (!isInTurn(message)) return false;
  if (message.kind == Kind::rematch) opponentAnswer_ = answerOf(message);
  if (message.kind == Kind::begin) startRace();
  return true;
}

MessageFilter::Answer MessageFilter::answerOf(LinkMessage message) {
  // Any number other than `rematchYes` counts as a no.
  return message.value == rematchYes ? Answer::yes : Answer::no;
}

bool MessageFilter::isInTurn(LinkMessage message) const {
  const auto isBelow = [&](int limit) { return message.value >= 0 && message.value < limit; };
  const bool rematchAgreed = ownAnswer_ == Answer::yes && opponentAnswer_ == Answer::yes;
  switch (message.kind) {
    case Kind::randomNumber: return !started_ && isBelow(handshakeNumberCount);
    case Kind::begin: return !leading_ && (!started_ || rematchAgreed) && isBelow(pitchTableCount);
    case Kind::barMove: return started_ && message.value >= 0;
    case Kind::rematch:
    case Kind::youHomerun:
    case Kind::youOut: return started_;
    case Kind::noAnswer: return true;
    case Kind::greeting:
    case Kind::heartbeat: break;
  }
  return false;
}

void MessageFilter::startRace() {
  started_ = true;
  ownAnswer_ = opponentAnswer_ = Answer::none;
}
