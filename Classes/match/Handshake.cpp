/*
 * Agrees on a leader and a pitch table with the opponent's game. matchStarted sends our number,
 * and receiveRandomNumber compares it with the one that came in. The side with the larger number
 * draws the table and sends the start, and the other enters the race through beginStart.
 */
#include "match/Handshake.h"

#include "engine/core/Random.h"
#include "match/MatchMessages.h"
#include "match/MatchState.h"
#include "shell/MatchProtocol.h"

using namespace engine;

Handshake::Handshake(std::function<void()> startFirstRace)
    : startFirstRace_(std::move(startFirstRace)) {
  ourRandom = youRandom = cycleNum = 0;
}

void Handshake::matchStarted() {
  ourRandom = randomBelow(handshakeNumberCount);
  gameState_ = GameStateWaitingForOpponent;
  sendData(MessageKind::random, ourRandom);
}

void Handshake::receiveRandomNumber() {
  if (agreedTable_) return;
  if (ourRandom == youRandom) {
    // Two games that started in the same second have the same generator, and would tie for ever.
    ourRandom = static_cast<int>(systemRandom() % handshakeNumberCount);
    return sendData(MessageKind::random, ourRandom);
  }
  matchLeader_ = ourRandom > youRandom;
  gameState_ = GameStateReady;
  tryStartGame();
}

void Handshake::tryStartGame() {
  if (!matchLeader_) return;
  leadRace();
  startFirstRace_();
}

void Handshake::beginStart() {
  if (agreedTable_) {
    // The repeated start has already overwritten cycleNum, so the table of the race in progress is
    // put back.
    cycleNum = *agreedTable_;
    return;
  }
  enterRace();
  startFirstRace_();
}

void Handshake::leadRace() {
  cycleNum = randomBelow(pitchTableCount);
  enterRace();
  sendData(MessageKind::start, cycleNum);
}

void Handshake::enterRace() {
  gameState_ = GameStatePlaying;
  agreedTable_ = cycleNum;
}
