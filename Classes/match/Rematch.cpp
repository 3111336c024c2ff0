/*
 * Joins this player's answer about a rematch with the opponent's, whichever comes first. Each
 * answer is noted, and retryStartGame() then decides. Once both agree, the match leader starts the
 * race at once, while the other side waits for beginStart(). The opponent's yes or no is read from
 * the shared youRematch, which must be set before rematch() is called.
 */
#include "match/Rematch.h"

#include <fmt/core.h>

#include "engine/ui/MessageBoxes.h"
#include "match/Handshake.h"
#include "match/MatchMessages.h"
#include "match/MatchNotices.h"
#include "match/MatchResultScreen.h"
#include "match/MatchState.h"
#include "shell/MatchProtocol.h"

using namespace engine;

namespace {

constexpr int patienceSeconds = 15;

std::string requestText(int secondsLeft) {
  return fmt::format("Requesting \nfor a rematch..{}", secondsLeft);
}

}  // namespace

Rematch::Rematch(Handshake& handshake, std::function<void()> startRematch)
    : handshake_(handshake), startRematch_(std::move(startRematch)) {
  reset();
}

void Rematch::askOn(MatchResultScreen& screen) { screen_ = screen; }

void Rematch::gameoverReMatchYes() {
  rematchAccepted_ = true;
  if (!opponentAnswered_) {
    sendData(MessageKind::rematch, rematchYes);
    handshake_.setGameState(GameStateRematchRequested);
    startWaiting();
  } else if (youRematch) {
    // agreed() asks for this state, so it must be set before retryStartGame() runs below.
    handshake_.setGameState(GameStateReady);
    sendData(MessageKind::rematch, rematchYes);
  } else {
    handshake_.setGameState(GameStateRematchRefused);
    leftRoom();
  }
  retryStartGame();
}

// An opponent who has said yes already learns of the refusal only from the leaving of the room.
void Rematch::gameoverReMatchNO() {
  if (!opponentAnswered_) sendData(MessageKind::rematch, rematchNo);
  screen_->gameoverMenuLeftMove();
  leftRoom();
}

void Rematch::rematch() {
  opponentAnswered_ = true;
  // Only a player who has already asked becomes ready here. Otherwise the state waits for
  // gameoverReMatchYes().
  if (handshake_.gameState() == GameStateRematchRequested) handshake_.setGameState(GameStateReady);
  retryStartGame();
}

void Rematch::noAnswer() {
  // Matters only between the agreement and the start of the race, when the other side may still
  // fail to follow.
  if (agreed()) screen_->gameoverMenuLeftMove();
}

bool Rematch::agreed() const {
  return handshake_.gameState() == GameStateReady && rematchAccepted_ && youRematch;
}

void Rematch::beginStart() {
  handshake_.enterRace();
  // Makes the play layer drop its pitch order, so the next race draws a new one.
  notifications().post(notice::cycleInit);
  start();
}

void Rematch::startWaiting() {
  rematchCountdown_ = patienceSeconds;
  screen_->showRequest(requestText(rematchCountdown_));
  countdown_.start(*screen_, 1, [this] { RequestToRematchDuringTenSec(); });
}

void Rematch::RequestToRematchDuringTenSec() {
  // Runs once a second. From 15, the fourteenth call shows 1 and the fifteenth gives up.
  if (--rematchCountdown_ > 0) return screen_->showRequest(requestText(rematchCountdown_));
  countdown_.cancel();
  sendData(MessageKind::reject);
  leftRoom();
  screen_->endRequest("There is no answer!\nquit!");
  screen_->gameoverMenuLeftMove();
}

void Rematch::retryStartGame() {
  if (agreed() && handshake_.matchLeader()) {
    handshake_.leadRace();
    start();
  } else if (opponentAnswered_ && !youRematch) {
    takeRefusal();
  }
}

void Rematch::takeRefusal() {
  countdown_.cancel();
  leftRoom();
  // If this player has not answered yet, nothing is shown now. A later yes comes back here and
  // brings up the message.
  if (!rematchAccepted_) return;
  messageBoxes().show("The opponent has refused to have a rematch.", "INFO");
  screen_->endRequest("The opponent has refused\nto have a rematch.");
  screen_->gameoverMenuLeftMove();
}

void Rematch::start() {
  // The old answers and the screen are cleared before the callback, so the new race begins with
  // the question open again.
  reset();
  startRematch_();
}

void Rematch::reset() {
  countdown_.cancel();
  screen_.remove();
  opponentAnswered_ = rematchAccepted_ = youRematch = false;
}
