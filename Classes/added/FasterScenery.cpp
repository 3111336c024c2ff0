/*
 * Lays the road once, in the constructor, as rails and roadside pieces cut into one batch, and
 * adds two lamps that blink without end. Each later call for a pitch draws by lot which animals
 * cross and how. A crossing is a new sprite with one sequence of moves that ends in its own
 * removal, so nothing about it is kept between calls.
 */
#include "added/FasterScenery.h"

#include "added/Birds.h"
#include "engine/core/Random.h"
#include "shell/Design.h"

using namespace engine;
using namespace props;

namespace {

constexpr float roadY = 20;
constexpr int roadZ = 0;
constexpr float roadStart = -424;
constexpr float stretchLength = 212;

constexpr Rect tallRail{430, 648, 312, 68};
constexpr Rect plainRail{350, 734, 312, 60};
constexpr int tallRailEvery = 6;

/// What stands at the end of every so many stretches, and where from that end.
struct Roadside {
  Rect rect;
  int every;
  Point at;
};
// Stretch 12 is a multiple of 1, 3 and 4 and gets all three pieces, while stretch 6 gets only the
// first two.
constexpr Roadside roadside[] = {
    {{4, 648, 82, 214}, 1, {-28, roadY}},
    {{90, 774, 72, 68}, 3, {-31, 62}},
    {{746, 712, 72, 68}, 4, {-31, 62}},
};

constexpr Rect lampRect{746, 648, 82, 60};
constexpr Point trafficLights[] = {{184, 97}, {396, 97}};
constexpr int lampZ = 1;
constexpr float lampBlinkSeconds = 0.5f;

constexpr FrameLoop bear{"bear", 10, 0.07f};
constexpr FrameLoop rabbit{"rabbitRun", 2, 0.2f};
constexpr float justOffScreen = 578;
constexpr float farBearStart = 4000;
// The names without a number follow on from the one before: rabbitTag is 136 and blueTag is 140.
enum CrossingTag { nearBearTag = 133, farBearTag = 135, rabbitTag, yellowTag = 139, blueTag };

constexpr float leapHeight = 30;
constexpr int jumpsPerLeap = 2;

struct CrossingBird {
  const Plumage& plumage;
  float x;
  int tag;
};
constexpr CrossingBird crossingBirds[] = {{yellowBird, 578, yellowTag}, {blueBird, 580, blueTag}};
constexpr Point birdExit{-100, roadY};
constexpr float birdExitSeconds = 4;

Stand upright(Point at, int z) {
  return {.at = at, .anchor = anchors::bottom, .stretched = true, .z = z};
}

void layRoad(SpriteBatch& objectBatch) {
  for (int stretch = 0; stretch < stretchCount; ++stretch) {
    const float x = roadStart + stretch * stretchLength;
    cut(objectBatch, stretch % tallRailEvery == 0 ? tallRail : plainRail,
        {.at = {x, roadY}, .z = roadZ});
    for (const Roadside& piece : roadside) {
      if (stretch % piece.every != 0) continue;
      // Pieces are placed from the right end of the stretch. Stretch 0 ends at -424 + 212 = -212,
      // so its first piece stands at -240.
      cut(objectBatch, piece.rect, upright(piece.at + Point{x + stretchLength, 0}, roadZ));
    }
  }
}

void trafficAni(Node& lamp) {
  // Flips whatever state the lamp is in, so one full blink takes two delays, a second in all. The
  // lamp is held by reference and has to outlive the action.
  const Action toggle = act::call([&lamp] { lamp.setVisible(!lamp.visible()); });
  lamp.run(act::forever(act::sequence({act::delay(lampBlinkSeconds), toggle})));
}

Action runLeft(float seconds, float length) {
  return act::moveBy(seconds, design::point(-length, 0));
}

Action leapLeft(float seconds, float length) {
  return act::jumpBy(seconds, design::point(-length, 0), design::y(leapHeight), jumpsPerLeap);
}

// This leg goes to a fixed place instead of over a length, so the animal ends beyond the left edge
// wherever the earlier draws have left it.
Action runOff(float seconds, float beyondEdge) {
  return act::moveTo(seconds, design::point(-beyondEdge, roadY));
}

// The ways across, each drawn by lot.

Action nearBearWay() { return act::sequence({act::delay(lot(3)), runLeft(2, 650)}); }

// With draws of 1000 for the run and 100 for the leap, the bear goes from 4000 to 2500 and on to
// 2250 before it runs off.
Action farBearWay() {
  const Action wait = act::delay(lot(4));
  const Action run = runLeft(10, 500 + lot(2000));
  const Action exit = runOff(8, 100 + lot(250));
  return act::sequence({wait, run, leapLeft(2, 150 + lot(200)), exit});
}

Action rabbitWay() {
  const Action wait = act::delay(lot(3));
  const Action run = runLeft(1.5f, 100 + lot(200));
  const Action exit = runOff(1.5f, 100 + lot(250));
  return act::sequence({wait, run, leapLeft(1.3f, 90 + lot(50)), exit});
}

Action birdWay() {
  return act::sequence(
      {birdWalk(Strides::wide), act::moveTo(birdExitSeconds, design::point(birdExit))});
}

}  // namespace

FasterScenery::FasterScenery(const Ballpark& park) : layer_(park.layer) {
  SpriteBatch& objectBatch = addObjectBatch(layer_, "Faster_obj-hd.png");
  layRoad(objectBatch);
  for (const Point place : trafficLights) {
    trafficAni(cut(objectBatch, lampRect, upright(place, lampZ)));
  }
}

// One time in three there is no bear, and one time in three no bird.
void FasterScenery::bearAni() {
  const auto cross = [this](const FrameLoop& animal, float x, int tag, const Action& way,
                            Point anchor = anchors::bottomLeft) {
    addMoving(layer_, animal, {.at = {x, roadY}, .anchor = anchor, .z = 0, .tag = tag})
        .run(act::sequence({way, act::remove()}));
  };

  // 0 sends the near bear, 1 the far one and 2 none.
  const int bearLot = randomBelow(3);
  if (bearLot == 0) cross(bear, justOffScreen, nearBearTag, nearBearWay());
  if (bearLot == 1) cross(bear, farBearStart, farBearTag, farBearWay());

  cross(rabbit, justOffScreen, rabbitTag, rabbitWay());

  // A draw of 2 lies past the last row of the table and means no bird. A third row would use up
  // that draw unless the bound is raised with it.
  if (const int birdLot = randomBelow(3); birdLot < std::ssize(crossingBirds)) {
    const CrossingBird& bird = crossingBirds[birdLot];
    cross(bird.plumage.running, bird.x, bird.tag, birdWay(), anchors::bottom);
  }
}
