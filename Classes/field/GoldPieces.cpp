/*
 * Sets out the gold-bat pieces that the player does not own yet, each as a bat with a light and an
 * arrow, and gives them away when the ball comes within reach. Taking one updates the saved pieces
 * and the flight's state, then runs the mode's hook once the particles are over.
 */
#include "field/GoldPieces.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "field/FlightState.h"
#include "hud/Banners.h"
#include "hud/GoldPanel.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr float lightTurnSeconds = 6;
constexpr float arrowScale = 5;
constexpr float particleSeconds = 1;

}  // namespace

GoldPieces::GoldPieces(Node& layer, FlightState& flight, GoldPieceSettings settings)
    : layer_(layer), flight_(flight), settings_(std::move(settings)) {}

void GoldPieces::place() {
  for (const GoldSpot& spot : settings_.spots) {
    if (hasGoldBatPiece(spot.slot)) continue;
    const Point at = design::point(spot.at);
    Node& arrow = layer_.add<Sprite>({.at = design::point(spot.at.x, spot.arrowY),
                                      .scale = arrowScale * design::hd(),
                                      .z = spot.arrowZ},
                                     "arrow-hd.png");
    arrow.run(banners::bob());
    Node& light =
        addGoldLight(layer_, {.at = at, .scale = design::hd(), .z = spot.lightZ}, lightTurnSeconds);
    Node& bat =
        layer_.add<Sprite>({.at = at, .scale = design::hd(), .z = spot.batZ}, "goldbat-hd.png");
    pieces_.push_back({spot.slot, bat, light, arrow});
  }
}

void GoldPieces::collect(Point ball, Reach reach) {
  for (const Piece& piece : pieces_) {
    // A taken piece stays in the list, and the test of its bat is what keeps it from being taken
    // again.
    if (piece.goldPieceBat && reach.covers(ball, piece.goldPieceBat->position())) take(piece);
  }
}

void GoldPieces::take(const Piece& piece) {
  takeGoldBatPiece(piece.slot);
  // With this set, FlightCloser posts the gold notice and waits for the panel instead of finishing
  // by itself.
  flight_.goldPieceTaken = true;

  // The particles take their place from the bat, so they have to be added before it is removed.
  Node& particle = layer_.add<ParticleSystem>(
      settings_.particle.with({.at = piece.goldPieceBat->position()}), "goldGetParticle-hd.plist");
  particle.after(particleSeconds, [this, &particle] { goldParticleRemove(particle); });
  piece.goldPieceBat.remove();
  piece.goldPieceLight.remove();
  piece.goldPieceArrow.remove();

  gameApp().a8();
  notifications().post(notice::saveGameData);
}

void GoldPieces::goldParticleRemove(Node& particle) {
  particle.remove();
  // The hook is optional and comes a second after the pick-up.
  if (settings_.afterPickup) settings_.afterPickup();
}
