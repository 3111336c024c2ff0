/*
 * Plays the breaking of a bat as two halves and eight splinters that fly along curves from the
 * cut, turning and fading. Both go through flyOff, but their lifetimes differ: splinters remove
 * themselves when they land, while halves stay in the layer, faded out, until reset takes them
 * away by their handles.
 */
#include "added/BatCutter.h"

#include "engine/core/Random.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr float flightSeconds = 1;
constexpr float fadeSeconds = 0.9f;
constexpr float spin = 720;

/// In design units from the cut.
struct Arc {
  Point firstControl, secondControl, end;
};

constexpr int halfVariants = 2;
struct Half {
  std::string_view frame;
  int tag;
  Point start;
  float turn;
  Arc arcs[halfVariants];
};
// The halves start 50 units above and below the cut and turn in opposite directions, two full
// turns each.
constexpr Half halves[] = {
    {"OBJ_bat1-hd.png",
     0,
     {0, 50},
     -spin,
     {{{-100, 250}, {-200, 210}, {-400, 350}}, {{-140, 90}, {-400, 50}, {-600, 550}}}},
    {"OBJ_bat2-hd.png",
     1,
     {0, -50},
     spin,
     {{{-20, 0}, {-40, -210}, {-80, -650}}, {{-20, -30}, {-100, -350}, {-120, -850}}}},
};
constexpr float halfScale = 7;

struct SplinterKind {
  Rect cell;
  float turn;
  Arc arcs[4];
};
constexpr SplinterKind splinterKinds[] = {
    {{82, 0, 20, 18},
     spin,
     {{{-30, 60}, {-80, 70}, {-140, -20}},
      {{10, 70}, {30, 90}, {60, 10}},
      {{-10, -10}, {-30, -40}, {-50, -130}},
      {{40, 40}, {90, 40}, {150, -50}}}},
    {{102, 0, 10, 22},
     -spin,
     {{{-10, 80}, {-30, 120}, {-60, 50}},
      {{-50, 20}, {-110, 0}, {-160, -90}},
      {{20, 0}, {50, -30}, {70, -120}},
      {{30, 70}, {70, 110}, {120, 60}}}},
};
constexpr float splinterScale = 3;
constexpr int splinterZ = 51;
constexpr int splinterTag = 2;

// The arc's points are offsets, turned into places in the layer by adding the cut. Reach stretches
// the path and not the picture: at 3, an end of {-140, -20} lies at {-420, -60}. The fade is over
// 0.1 seconds before the flight, so nothing is seen to stop.
Action flyOff(Point cut, const Arc& arc, float reach, float turn) {
  const auto place = [=](Point offset) { return cut + design::point(offset * reach); };
  return act::together({act::fadeOut(fadeSeconds),
                        act::bezierTo(flightSeconds, place(arc.firstControl),
                                      place(arc.secondControl), place(arc.end)),
                        act::rotateBy(flightSeconds, turn)});
}

}  // namespace

BatCutter::BatCutter(const Ballpark& park)
    : layer_(park.layer),
      batAniBatch_(layer_.add<SpriteBatch>({.z = splinterZ}, "batAni-hd.png")) {}

void BatCutter::cutBat(Point at) {
  batAnimation(at);
  batPapunAction(at);
}

// Has to run between flights, or the faded halves would pile up in the layer.
void BatCutter::reset() { removeAll(halves_); }

void BatCutter::batAnimation(Point at) {
  // One draw serves both halves, so their paths belong to the same break.
  const int variant = randomBelow(halfVariants);
  for (const Half& half : halves) {
    Node& sprite = layer_.add<Sprite>(
        {.at = at + design::point(half.start), .scale = halfScale * design::hd(), .tag = half.tag},
        pictures().frame(half.frame));
    sprite.run(flyOff(at, half.arcs[variant], 1, half.turn));
    halves_.emplace_back(sprite);
  }
}

void BatCutter::batPapunAction(Point at) {
  const Placement placement{.at = at, .scale = splinterScale * design::hd(), .tag = splinterTag};
  for (const SplinterKind& kind : splinterKinds) {
    for (const Arc& arc : kind.arcs) {
      // The removal must follow the flight in sequence. No handle is kept for a splinter, so reset
      // would not find it.
      batAniBatch_.addSprite(placement, kind.cell)
          .run(act::sequence({flyOff(at, arc, splinterScale, kind.turn), act::remove()}));
    }
  }
}
