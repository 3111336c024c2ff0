/*
 * Throws two kinds of scraps from fixed tables of paths: coloured confetti and plain debris. Both
 * methods take a path, fit it to the layer, and start a sprite at the given point plus the path's
 * own offset. Flight, fading and removal then run as actions on the sprite, so nothing here keeps
 * track of it. The settings decide the floor of the confetti, the drop of the debris and how much
 * debris is removed.
 */
#include "field/Bursts.h"

#include "engine/core/Random.h"
#include "field/ScrapPath.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr std::string_view scrapPicture = "pt-a-hd.png";

/// A piece of confetti takes one of two paths, depending on its colour.
struct ConfettiPiece {
  // The last index in balloonColors that takes the warm path. With 2, the colours 0 to 2 go warm
  // and 3 to 6 go cool.
  int lastWarmColor;
  ScrapPath warm;
  ScrapPath cool;
  /// Flies along with the piece before it, whatever its own colour.
  bool follows = false;
};

constexpr ConfettiPiece confettiPieces[] = {
    {2, {{-9, 5}, {-10, -150}, {-40, -450}, -80}, {{-9, 5}, {-200, 50}, {-400, 50}, -800}},
    {3, {{29, 1}, {200, -100}, {500, -550}, 900}, {{29, 1}, {100, -100}, {300, -300}, 600}},
    {2, {{13, 1}, {-150, -50}, {-200, -200}, -400}, {{13, 1}, {-50, -150}, {-200, -200}, -200}},
    {.lastWarmColor = 0, .warm = {}, .cool = {}, .follows = true},
    {2, {{-6, -4}, {30, -360}, {60, -720}, 90}, {{-6, -4}, {300, -360}, {600, -720}, 900}},
};
constexpr int confettiTag = 2;
constexpr float confettiScale = 2;
constexpr float confettiSeconds = 1.6f;
constexpr float confettiFadeSeconds = 0.8f;

constexpr ScrapPath debrisPaths[] = {
    {{-9, 5}, {-30, 100}, {-60, 100}, -140}, {{29, 1}, {10, 120}, {20, 120}, 20},
    {{13, 1}, {-10, 140}, {-20, 140}, -20},  {{39, 10}, {20, 80}, {40, 80}, 90},
    {{0, 10}, {30, 80}, {40, 130}, 50},      {{-6, -4}, {10, 120}, {20, 120}, 25},
    {{1, -1}, {-50, 70}, {-80, 50}, -100},   {{19, -7}, {-10, 80}, {-30, 220}, -60},
    {{30, -7}, {25, 80}, {35, 220}, 45},     {{30, -7}, {35, 80}, {45, 100}, 55},
};
constexpr int debrisTag = 3;
constexpr float debrisSeconds = 1.3f;
constexpr float debrisFadeSeconds = 1;
constexpr float debrisFloor = -200;

// Runs beside the flight and not after it, so it has to last as long as the flight does.
Action lastBallonAction() { return act::removeAfter(confettiSeconds); }
Action lastCarParticleAction() { return act::removeAfter(debrisSeconds); }

}  // namespace

Bursts::Bursts(Node& layer, const BurstSettings& settings)
    : settings_(settings),
      confettiBatch_(layer.add<SpriteBatch>({.z = settings.z, .tag = settings.z}, scrapPicture)),
      debrisBatch_(layer.add<SpriteBatch>({.z = settings.z}, scrapPicture)) {}

void Bursts::ballonPaticle(Point at) {
  // Lives outside the loop so that a following piece finds the path of the piece before it. The
  // first entry of the table must therefore not be a follower.
  ScrapPath path{};
  for (const ConfettiPiece& piece : confettiPieces) {
    // Drawn for a follower too: it shares the path but not the colour.
    const int color = randomBelow(balloonColors.size());
    if (!piece.follows) {
      path = (color <= piece.lastWarmColor ? piece.warm : piece.cool).inLayer(settings_.wholeUnits);
    }
    const Point start = at + path.start;
    // The fade takes 0.8 of the 1.6 seconds, so a piece flies the second half of its path unseen.
    confettiBatch_
        .addSprite({.at = start,
                    .scale = confettiScale * design::hd(),
                    .tag = confettiTag,
                    .color = balloonColors[color]})
        .run(act::together({path.flight(confettiSeconds, start, settings_.confettiFloor),
                            act::fadeOut(confettiFadeSeconds), act::rotateBy(confettiSeconds, 360),
                            lastBallonAction()}));
  }
}

void Bursts::carPaticleAction(Point at) {
  at.y -= settings_.debrisDrop;
  for (int piece = 0; const ScrapPath& designed : debrisPaths) {
    const ScrapPath path = designed.inLayer(settings_.wholeUnits);
    const Point start = at + path.start;
    Sprite& scrap = debrisBatch_.addSprite({.at = start, .scale = design::hd(), .tag = debrisTag});
    scrap.run(act::together(
        {path.flight(debrisSeconds, start, debrisFloor), act::fadeOut(debrisFadeSeconds)}));
    // Counts the pieces in table order. A setting of 4 removes pieces 0 to 3 and leaves the other
    // six in the batch, while 10 or more removes the whole burst.
    if (piece++ < settings_.debrisRemoved) scrap.run(lastCarParticleAction());
  }
}
