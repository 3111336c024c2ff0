#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "field/Reach.h"
#include "shell/Slot.h"

struct FlightState;

/// Where a piece lies, in design units.
struct GoldSpot {
  int slot;  ///< Of `goldBatt`.
  engine::Point at;
  float arrowY = 550;
  int batZ = 6;
  int lightZ = 5;
  int arrowZ = 6;
};

struct GoldPieceSettings {
  std::vector<GoldSpot> spots;
  Slot particle{46, 46};
  /// Runs when the sparkle of a pickup ends.
  std::function<void()> afterPickup;
};

/// The pieces of the gold bat that lie in a field and that the player does not hold yet. Each waits
/// in a turning light under a bobbing arrow until a ball passes it; then it is held and saved.
class GoldPieces {
 public:
  GoldPieces(engine::Node& layer, FlightState& flight, GoldPieceSettings settings);

  void place();
  /// Takes every piece within the ball's reach, and notes that in the flight's `goldPieceTaken`.
  void collect(engine::Point ball, Reach reach = {});

 private:
  struct Piece {
    int slot;
    engine::Handle<> goldPieceBat, goldPieceLight, goldPieceArrow;
  };

  void take(const Piece& piece);
  void goldParticleRemove(engine::Node& particle);

  engine::Node& layer_;
  FlightState& flight_;
  GoldPieceSettings settings_;
  std::vector<Piece> pieces_;
};
