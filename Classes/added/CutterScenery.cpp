/*
 * Plants a row of groves, 850 design units apart, with trees, bushes and rocks at partly random
 * places. Each grove reports where its tall tree and two of its bushes ended up, and the
 * constructor takes the birds' homes and exits from those reports, so planting has to come first.
 * From start on, each bird walks, moves to its exit, is put back at its home and sets out again.
 */
#include "added/CutterScenery.h"

#include "shell/Design.h"

using namespace engine;
using namespace props;

namespace {

constexpr float groundY = 20;
constexpr float forestStart = -800;
constexpr float groveLength = 850;

constexpr Rect trees[] = {{550, 364, 158, 266}, {4, 4, 270, 450},   {488, 4, 238, 356},
                          {520, 772, 188, 222}, {278, 4, 206, 380}, {340, 388, 206, 380}};
constexpr Rect bushes[] = {{550, 634, 244, 130}, {230, 920, 152, 74}, {308, 772, 208, 144}};
constexpr Rect rocks[] = {{230, 782, 68, 62}, {230, 618, 86, 86}, {230, 708, 74, 70}};

/// The first groves are seen from the plate, and leave less to chance.
constexpr int tidyGroves = 3;
constexpr int compactGroves = 2;

// Four birds live in the bushes of one grove and leave behind the batter. The other two start at
// the stadium and vanish behind the tall tree of another.
constexpr int nestingGrove = 1;
constexpr int hidingGrove = 5;
constexpr float behindTheBatter = -50;
constexpr float atTheStadium = 3900;
constexpr float exitSeconds = 3;

/// The places in a grove that matter to the birds.
struct Grove {
  float tallTree;
  float wideBush;
  float lowBush;
};

Grove plantGrove(SpriteBatch& objectBatch, int index) {
  // Hands the place back, so that a later piece or a bird can be set by it.
  const auto plant = [&](Rect rect, float x) {
    cut(objectBatch, rect, {.at = {x, groundY}, .anchor = anchors::bottom, .z = 0});
    return x;
  };
  const float x = forestStart + index * groveLength;
  const bool odd = index % 2 != 0;
  const bool third = index % 3 == 0;
  const bool tidy = index < tidyGroves;
  const bool compact = index < compactGroves;

  Grove grove;
  plant(trees[0], x);
  // Groves 0, 3, 6 and so on shift the tall tree to the right, groves 1 and 2 keep it at x + 60,
  // and the others shift it to the left.
  grove.tallTree = plant(trees[1], x + 60 + (third ? lot(150) : tidy ? 0 : -lot(400)));
  // Past the compact groves these two trees stand beyond their own grove. Grove 2 starts at 900
  // and puts them at 2490 and 3380, among the next two groves.
  plant(trees[2], x + (compact ? 150 : 1590));
  plant(trees[3], x + (compact ? 480 : 2480));
  // Twins and bushes form a chain, each placed from the one before, so a shift of the first twin
  // carries the rest along.
  const float firstTwin = plant(trees[4], x + 240 + (odd ? lot(100) : -lot(100)));
  const float secondTwin = plant(trees[5], firstTwin + 300 + lot(odd ? 100 : 50));

  grove.wideBush = plant(bushes[0], secondTwin + 150 + lot(index % 4 != 0 ? 100 : 20));
  grove.lowBush = plant(bushes[1], grove.wideBush + 100 + lot(odd ? 50 : 20));

  const float clearing = x + (third ? -lot(500) : tidy ? 0 : lot(500));
  plant(bushes[2], clearing + 100);
  plant(rocks[0], clearing + 320);
  plant(rocks[1], clearing + 470);
  plant(rocks[2], clearing + 720);
  return grove;
}

}  // namespace

CutterScenery::CutterScenery(const Ballpark& park) {
  SpriteBatch& objectBatch = addObjectBatch(park.layer, "cutter_obj-hd.png");
  std::vector<Grove> groves;
  for (int index = 0; index < stretchCount; ++index) {
    groves.push_back(plantGrove(objectBatch, index));
  }

  const auto addBird = [&](const Plumage& plumage, Strides strides, float home, float exitX) {
    const Stand stand{.at = {home, groundY}, .anchor = anchors::bottom, .z = 0};
    moveBirds_.push_back({&addMoving(park.layer, plumage.running, stand), strides, home, exitX});
  };
  // Both grove numbers must stay below stretchCount, which is the size of the vector.
  const Grove& nests = groves[nestingGrove];
  const float birdExitX = groves[hidingGrove].tallTree;
  addBird(yellowBird, Strides::wide, nests.wideBush, behindTheBatter);
  addBird(yellowBird, Strides::brief, nests.lowBush, behindTheBatter);
  addBird(yellowBird, Strides::brief, atTheStadium, birdExitX);
  addBird(blueBird, Strides::brief, nests.lowBush, behindTheBatter);
  addBird(blueBird, Strides::wide, nests.wideBush, behindTheBatter);
  addBird(blueBird, Strides::brief, atTheStadium, birdExitX);
}

void CutterScenery::start() {
  for (const MoveBird& bird : moveBirds_) birdMoveAction(bird);
}

// The bird is taken by value, so the action's last step holds its own copy. Calling this method
// again, instead of repeating one action, asks birdWalk for a new walk each round.
void CutterScenery::birdMoveAction(MoveBird bird) {
  bird.sprite->run(act::sequence({birdWalk(bird.strides),
                                  act::moveTo(exitSeconds, design::point(bird.exitX, groundY)),
                                  putAt(*bird.sprite, {bird.birdHome, groundY}),
                                  act::call([bird] { birdMoveAction(bird); })}));
}
