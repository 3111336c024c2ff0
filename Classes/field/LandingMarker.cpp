#include "field/LandingMarker.h"

#include <cmath>

#include "shell/Design.h"

using namespace engine;

namespace {

constexpr Placement flagBatchPlacement{.z = 5, .tag = 10};
constexpr Placement grassBatchPlacement{.z = 5, .tag = 11};

constexpr int poleSegments = 4;
constexpr float segmentHeight = 37;
constexpr float parkedX = -1000;
constexpr float waveFrameTime = 1.f / 15;

constexpr float tuftFadeTime = 0.1f;
constexpr float tuftFlightTime = 2;
constexpr float tuftTurnTime = 0.8f;
constexpr float tuftFallsTo = -200;

/// Design units from the landing point.
struct TuftPath {
  Point start, firstControl, secondControl;
  float endX;
};

/// Half of the grass. One half measures each curve from its own tuft's start.
struct TuftGroup {
  std::string_view frame;
  float turn;
  bool curvesFromStart;
  TuftPath paths[4];
};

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

Sprite& addFlagPiece(SpriteBatch& batch, int level, std::string_view frame) {
  return batch.add<Sprite>({.at{parkedX, design::y(level * segmentHeight)},
                            .anchor = anchors::bottomLeft,
                            .scale = design::hd(),
                            .tag = level},
                           pictures().frame(frame));
}

void throwTuft(SpriteBatch& batch, Point landing, const TuftGroup& group, const TuftPath& path,
               LandingMarker::Grass grass) {
  const auto offset = [grass](Point designUnits) {
    const Point exact = design::point(designUnits);
    return grass.wholeUnits ? Point{std::trunc(exact.x), std::trunc(exact.y)} : exact;
  };
  const Point start = landing + offset(path.start);
  const Point origin = (group.curvesFromStart ? start : landing) + Point{0, grass.lift};
  const Point end{origin.x + offset({path.endX, 0}).x, tuftFallsTo};
  const Action flight = act::bezierTo(tuftFlightTime, origin + offset(path.firstControl),
                                      origin + offset(path.secondControl), end);
  batch.add<Sprite>({.at = start, .tag = 0}, pictures().frame(group.frame))
      .run(act::sequence({act::fadeIn(tuftFadeTime),
                          act::spawn({flight, act::rotateBy(tuftTurnTime, group.turn)}),
                          act::remove()}));
}

}  // namespace

LandingMarker::LandingMarker(Node& layer, Grass grass)
    : grass_(grass),
      flagBatch_(layer.add<SpriteBatch>(flagBatchPlacement, "flag-hd.png")),
      grassBatch_(layer.add<SpriteBatch>(grassBatchPlacement, "grass-hd.png")),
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
  flagTop_.pauseActions();
}

void LandingMarker::grassAction(float x, std::function<void()> lastGrassAction) {
  for (const TuftGroup& group : tuftGroups) {
    for (const TuftPath& path : group.paths) throwTuft(grassBatch_, {x, 0}, group, path, grass_);
  }
  grassBatch_.after(tuftFadeTime + tuftFlightTime, std::move(lastGrassAction));
}

void LandingMarker::moveTo(float x) {
  for (const auto& piece : flagBatch_.children()) piece->setPosition({x, piece->position().y});
}
