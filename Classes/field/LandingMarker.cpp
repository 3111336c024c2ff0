/*
 * Keeps one flag for the whole life of the marker and moves it about, while tufts of grass are
 * made afresh for each landing. The flag is a column of sprites in a batch of its own, so moving
 * all children of that batch moves the flag. flagAction() and park() are a pair that shift it and
 * resume or pause its waving. grassAction() throws eight tufts, which remove themselves, and its
 * callback is timed to the end of their flight.
 */
#include "field/LandingMarker.h"

#include "field/ScrapPath.h"
#include "shell/Design.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

constexpr Slot flagBatchSlot{5, 10};
constexpr Slot grassBatchSlot{5, 11};

constexpr int poleSegments = 4;
constexpr float segmentHeight = 37;
constexpr float parkedX = -1000;
constexpr float waveFrameTime = 1.f / 15;

constexpr float tuftFadeTime = 0.1f;
constexpr float tuftFlightTime = 2;
constexpr float tuftTurnTime = 0.8f;
constexpr float tuftFallsTo = -200;

/// Half of the grass. One half measures each curve from its own tuft's start, the other from
/// the landing point.
struct TuftGroup {
  std::string_view frame;
  float turn;
  bool curvesFromStart;
  ScrapPath paths[4];
};

// Every path is one tuft: its start, two control points, and a last x. The two groups turn in
// opposite directions.
constexpr TuftGroup tuftGroups[] = {
    {"falg_g1-hd.png",
     360,
     true,
     {{{-9, 5}, {-30, 100}, {-80, 100}, -180},
      {{29, 1}, {10, 120}, {20, 120}, 30},
      {{13, 1}, {-10, 140}, {-20, 140}, -30},
      {{39, 10}, {30, 80}, {80, 80}, 190}}},
    {"falg_g2-hd.png",
     -360,
     false,
     {{{-6, -4}, {10, 120}, {20, 120}, 30},
      {{1, -1}, {-50, 70}, {-200, 50}, -220},
      {{19, -7}, {-10, 80}, {-30, 220}, -60},
      {{30, -7}, {25, 80}, {35, 220}, 45}}},
};

// Pieces start out at parkedX and differ only in height: the pole takes 0, 37, 74 and 111 design
// units, and the waving top, at level 4, takes 148.
Sprite& addFlagPiece(SpriteBatch& batch, int level, std::string_view frame) {
  return batch.add<Sprite>({.at{parkedX, design::y(level * segmentHeight)},
                            .anchor = anchors::bottomLeft,
                            .scale = design::hd(),
                            .tag = level},
                           pictures().frame(frame));
}

void throwTuft(SpriteBatch& batch, Point landing, const TuftGroup& group, const ScrapPath& designed,
               LandingMarker::Grass grass) {
  const ScrapPath path = designed.inLayer(grass.wholeUnits);
  const Point start = landing + path.start;
  // The lift raises the curve but not the spot where the tuft appears, which is always the landing
  // point plus the path's own start.
  const Point origin = (group.curvesFromStart ? start : landing) + Point{0, grass.lift};
  const Action flight = path.flight(tuftFlightTime, origin, tuftFallsTo);
  batch.add<Sprite>({.at = start, .tag = 0}, pictures().frame(group.frame))
      .run(act::sequence({act::fadeIn(tuftFadeTime),
                          act::together({flight, act::rotateBy(tuftTurnTime, group.turn)}),
                          act::remove()}));
}

}  // namespace

LandingMarker::LandingMarker(Node& layer, Grass grass)
    : grass_(grass),
      flagBatch_(layer.add<SpriteBatch>(flagBatchSlot.with(), "flag-hd.png")),
      grassBatch_(layer.add<SpriteBatch>(grassBatchSlot.with(), "grass-hd.png")),
      flagTop_(addFlagPiece(flagBatch_, poleSegments, "falg1-hd.png")) {
  for (int level = 0; level < poleSegments; ++level) {
    addFlagPiece(flagBatch_, level, "falg0-hd.png");
  }
  flagTop_.run(
      act::forever(act::animate({pictures().frame("falg1-hd.png"), pictures().frame("falg2-hd.png"),
                                 pictures().frame("falg3-hd.png")},
                                waveFrameTime, act::AfterLastFrame::restore)));
}

void LandingMarker::flagAction(float x) {
  moveTo(x);
  flagTop_.resumeActions();
}

void LandingMarker::park() {
  moveTo(parkedX);
  // Paused and not stopped, because flagAction() resumes this same endless animation.
  flagTop_.pauseActions();
}

void LandingMarker::grassAction(float x, std::function<void()> lastGrassAction) {
  for (const TuftGroup& group : tuftGroups) {
    for (const ScrapPath& path : group.paths) throwTuft(grassBatch_, {x, 0}, group, path, grass_);
  }
  // Must match the sequence in throwTuft(): 0.1 seconds of fading in and 2 of flight, so 2.1 in
  // all.
  grassBatch_.after(tuftFadeTime + tuftFlightTime, std::move(lastGrassAction));
}

void LandingMarker::moveTo(float x) {
  // Each piece keeps its own y, which holds the column together.
  for (const auto& piece : flagBatch_.children()) piece->setPosition({x, piece->position().y});
}
