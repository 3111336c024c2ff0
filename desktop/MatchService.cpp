/*
 * Moves one link through the stages of a match: a search opens it, a room takes it over once it is
 * paired, and parting keeps it until it has closed. Requests from the game only change this state
 * or send. `poll` drives the network and the search, and `deliver` alone calls the game, with
 * failures first, then the start, then the opponent's messages.
 */
#include "desktop/MatchService.h"

#include <fmt/core.h>

#include <utility>

#include "desktop/PeerLink.h"
#include "shell/HostRequests.h"
#include "shell/MatchProtocol.h"

MatchService::MatchService(Endpoint endpoint, Game game, Clock clock)
    : endpoint_(std::move(endpoint)), game_(std::move(game)), clock_(std::move(clock)) {}

// Defined here because destroying the links needs the complete `PeerLink`, which the header only
// declares.
MatchService::~MatchService() = default;

void MatchService::request(std::string_view method, int argument) {
  if (method == hostMethod::quickMulti || method == hostMethod::inviteGameStart) {
    startSearch();
  } else if (method == hostMethod::loading) {
    cancelSearch();
  } else if (method == hostMethod::multiLeftRoom) {
    leaveRoom();
  } else if (const auto message = LinkMessage::forHostMethod(method, argument); message && room_) {
    room_->filter.noteSent(*message);
    room_->link->send(*message);
  }
}

bool MatchService::cancelSearch() {
  if (!search_) return false;
  endSearch();
  return true;
}

void MatchService::poll() {
  if (room_) room_->link->poll(clock_());
  if (parting_) {
    parting_->poll(clock_());
    if (parting_->state() == PeerLink::State::closed) parting_.reset();
  }
  if (search_) advanceSearch();
}

void MatchService::deliver() {
  // The list is emptied before the calls, so a search that the game cancels during one of them is
  // reported by the next `deliver`.
  for (const std::string& reason : std::exchange(failures_, {})) {
    game_.call("cancleMulti", 0);
    if (!reason.empty()) game_.explain(reason);
  }
  if (foundOpponent()) {
    // The room comes first, because the game sends its handshake number while it starts.
    room_ = Room{std::move(search_->link)};
    // Cleared before the call, so that the game may start a new search from inside it.
    search_.reset();
    game_.call("startGame", 0);
  }
  while (room_ && deliverFromRoom()) continue;
}

void MatchService::startSearch() {
  // A repeated request joins the running search and does not extend its deadline.
  if (!search_) search_ = Search{clock_() + searchLimit, AddressLookup(endpoint_.host)};
}

void MatchService::advanceSearch() {
  if (search_->link) search_->link->poll(clock_());
  // Tested before the deadline, so an opponent who pairs in the very poll in which time runs out
  // still counts.
  if (foundOpponent()) return;

  // A new link waits until the old one has let go of the port, while the deadline runs on. Hence
  // search, room and parting never hold more than one link between them.
  const bool portIsOurs = room_ || parting_;
  if (clock_() >= search_->deadline) {
    endSearch("No opponent was found within a minute.");
  } else if (!search_->link && !portIsOurs && search_->lookup.finished()) {
    openLink();
  }
}

void MatchService::openLink() {
  const auto address = search_->lookup.address();
  if (!address) return endSearch(fmt::format("The host '{}' is unknown.", endpoint_.host));

  search_->link = PeerLink::open(endpoint_.role, {*address, endpoint_.port});
  if (search_->link) return;
  endSearch(endpoint_.role == Endpoint::Role::listen
                ? fmt::format("Port {} is in use, or not open to this game.", endpoint_.port)
                : "The network cannot be used.");
}

void MatchService::endSearch(std::string reason) {
  if (search_->link) part(std::move(search_->link));
  search_.reset();
  failures_.push_back(std::move(reason));
}

bool MatchService::foundOpponent() const {
  return search_ && search_->link && search_->link->wasPaired();
}

void MatchService::leaveRoom() {
  if (room_) part(std::move(room_->link));
  room_.reset();
}

void MatchService::part(std::unique_ptr<PeerLink> link) {
  link->close(clock_());
  parting_ = std::move(link);
}

/// Returns whether there may be more. The game may leave the room during any call.
bool MatchService::deliverFromRoom() {
  // Messages are emptied before the state is looked at, so those sent before a departure still
  // reach the game ahead of the refusal.
  if (const auto message = room_->link->take()) {
    if (room_->filter.admit(*message)) game_.call(message->entryPoint(), message->value);
    // True for a refused message too, as others may follow. The room may be gone by now, so it
    // must not be touched here.
    return true;
  }
  // The game has no message for an opponent who has gone, but a refusal suits every state.
  const bool opponentIsGone = room_->link->state() == PeerLink::State::closed;
  if (opponentIsGone && !room_->filter.opponentRefused() &&
      !std::exchange(room_->departureReported, true)) {
    game_.call("rematch", rematchNo);
  }
  return false;
}
