#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/AddressLookup.h"
#include "desktop/Endpoint.h"
#include "desktop/MessageFilter.h"

class PeerLink;

/// Finds the game an opponent and carries the messages of their match. A search ends in exactly one
/// `startGame` or `cancleMulti`; the room that it opens lasts until the game leaves it. The game
/// hears from it only in `deliver`, never from inside a request of its own.
class MatchService {
 public:
  /// The game, as the service reaches it.
  struct Game {
    /// Runs an entry point to its end, with any scene change that it causes.
    std::function<void(std::string_view entryPoint, int number)> call;
    /// Tells the player why a search has failed.
    std::function<void(const std::string& reason)> explain;
  };

  /// Seconds since some fixed moment. It must run on while the game is paused or hidden.
  using Clock = std::function<double()>;

  static constexpr double searchLimit = 60;

  MatchService(Endpoint endpoint, Game game, Clock clock);
  ~MatchService();

  /// Takes a call of a host method. Those that have nothing to do with a match are ignored.
  void request(std::string_view method, int argument);
  /// Returns whether there was a search to cancel.
  bool cancelSearch();

  /// Keeps the network going. For every frame, also in the background.
  void poll();
  /// Hands the game what has come, in order. For between frames, outside any handler.
  void deliver();

 private:
  struct Search {
    double deadline;
    AddressLookup lookup;
    std::unique_ptr<PeerLink> link;
  };

  struct Room {
    std::unique_ptr<PeerLink> link;
    MessageFilter filter;
    bool departureReported = false;
  };

  void startSearch();
  void advanceSearch();
  void openLink();
  void endSearch(std::string reason = {});
  bool foundOpponent() const;

  void leaveRoom();
  void part(std::unique_ptr<PeerLink> link);
  bool deliverFromRoom();

  Endpoint endpoint_;
  Game game_;
  Clock clock_;
  std::optional<Search> search_;
  std::optional<Room> room_;
  /// A link that has been left, for as long as its last messages are on their way.
  std::unique_ptr<PeerLink> parting_;
  /// For each failed search that the game has yet to hear of: why, or nothing if it was cancelled.
  std::deque<std::string> failures_;
};
