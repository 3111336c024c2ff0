/*
 * Links a match to its host in both directions. The host calls an entry point by name, which puts
 * any number into the shared match state and posts a notice without a payload, so observers read
 * the value from that state. The other way, sendData turns each kind of message into a call of its
 * own host method.
 */
#include "match/MatchMessages.h"

#include "engine/core/NotificationCenter.h"
#include "match/MatchNotices.h"
#include "match/MatchState.h"
#include "shell/HostRequests.h"
#include "shell/MatchProtocol.h"

using namespace engine;

namespace {

void randomNumber(int number) {
  youRandom = number;
  notifications().post(notice::receiveRandomNumber);
}

void begin(int table) {
  cycleNum = table;
  notifications().post(notice::beginStart);
}

void barMove(int barStep) {
  // A negative step is stored as it comes; MultiGameLayer::youTimeBarMove ignores it.
  youScore = barStep;
  notifications().post(notice::youTimeBarMove);
}

void rematch(int answer) {
  // Any number other than rematchYes counts as a no.
  youRematch = answer == rematchYes;
  notifications().post(notice::rematch);
}

void noAnswer() { notifications().post(notice::noAnswer); }
void youHomerun() { notifications().post(notice::youHomerun); }
void youOut() { notifications().post(notice::youOut); }

// A host may report this; the race goes on regardless.
void backGround() {}

constexpr EntryPoint entryPoints[]{
    {.name = "randomNumber", .withNumber = randomNumber},
    {.name = "begin", .withNumber = begin},
    {.name = "barMove", .withNumber = barMove},
    {.name = "rematch", .withNumber = rematch},
    {.name = "backGround", .plain = backGround},
    {.name = "noAnswer", .plain = noAnswer},
    {.name = "youHomerun", .plain = youHomerun},
    {.name = "youOut", .plain = youOut},
};

}  // namespace

void sendData(MessageKind kind, int value) {
  // A value given with homerun, out or reject is dropped, since those calls take none.
  switch (kind) {
    case MessageKind::start: return host().call(hostMethod::multiStart, value);
    case MessageKind::homerun: return host().call(hostMethod::multiHomerun);
    case MessageKind::out: return host().call(hostMethod::multiOut);
    case MessageKind::random: return host().call(hostMethod::multiRandom, value);
    case MessageKind::rematch: return host().call(hostMethod::multiRematch, value);
    case MessageKind::score: return host().call(hostMethod::multiScore, value);
    case MessageKind::reject: return host().call(hostMethod::multiReject);
  }
}

void leftRoom() { host().call(hostMethod::multiLeftRoom); }

std::span<const EntryPoint> matchEntryPoints() { return entryPoints; }
