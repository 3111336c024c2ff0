#pragma once

#include <functional>
#include <optional>

/// Where a match stands. It stays at playing through the end of a race and the result screen.
enum GameState {
  GameStateIdle,
  GameStateWaitingForOpponent,  ///< For the opponent's handshake number.
  GameStateRematchRequested,    ///< This player has said yes, and the opponent nothing yet.
  GameStateReady,               ///< All is known, and the leader may start.
  GameStatePlaying,
  GameStateRematchRefused,  ///< This player has said yes to an opponent who had said no.
};

/// Settles who leads a match and when a race starts. Each side sends a random number; the larger
/// one leads, draws the pitch table of every race and tells the other to start.
class Handshake {
 public:
  /// `startFirstRace` runs once, when both sides know the first table.
  explicit Handshake(std::function<void()> startFirstRace);

  /// Sends this side's number.
  void matchStarted();
  void receiveRandomNumber();

  /// A start has arrived for which no rematch was agreed. It counts only if it is the first.
  void beginStart();

  /// Draws the table of the next race and sends the start.
  void leadRace();
  /// Takes `cycleNum` as the table of a race that starts now.
  void enterRace();

  bool matchLeader() const { return matchLeader_; }
  GameState gameState() const { return gameState_; }
  void setGameState(GameState state) { gameState_ = state; }

 private:
  /// The leader starts the first race; the other side waits to be told.
  void tryStartGame();

  std::function<void()> startFirstRace_;
  GameState gameState_ = GameStateIdle;
  bool matchLeader_ = false;
  /// The table of the latest race; none before the first.
  std::optional<int> agreedTable_;
};
