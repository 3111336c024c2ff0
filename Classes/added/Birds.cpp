/*
 * Animates the birds of the scenery in two ways: birdWalk builds a single random journey to the
 * left, and StandingBirds keeps three birds in place and gives each a new loop every second.
 */
#include "added/Birds.h"

#include "engine/core/Random.h"
#include "shell/Design.h"

using namespace engine;

namespace {

/// So many design units, and up to `spread` more.
struct Stride {
  float least;
  int spread;

  // The minus sign makes the stride go left. Wide runs cover 200 to 300 units, brief ones 0 to
  // 150.
  Point drawn() const { return design::point(-(least + props::lot(spread)), 0); }
};

struct Gait {
  Stride run, firstHop, secondHop;
};
constexpr Gait briefGait{{0, 150}, {0, 50}, {0, 60}};
constexpr Gait wideGait{{200, 100}, {30, 50}, {20, 60}};

constexpr int waitSpread = 5;
constexpr int hopHeightSpread = 50;
constexpr int jumpsPerHop = 3;
constexpr float legSeconds = 2;

/// A standing bird waits when its lot falls in this range.
struct Temper {
  int lots, from, to;
};
// One for each perch, in the same order. The birds wait with chances of 1 in 2, 2 in 5 and 5 in
// 10.
constexpr Temper tempers[] = {{2, 0, 0}, {5, 0, 1}, {10, 5, 9}};
constexpr float decisionInterval = 1;

}  // namespace

// The lots are drawn while the action is built, so repeating the action repeats the same journey.
// After the wait it takes four legs of 2 seconds, and both hops share one height.
Action birdWalk(Strides strides) {
  const Gait& gait = strides == Strides::wide ? wideGait : briefGait;
  const Point firstRun = gait.run.drawn();
  const Point secondRun = gait.run.drawn();
  const Point firstHop = gait.firstHop.drawn();
  const Point secondHop = gait.secondHop.drawn();
  const float wait = props::lot(waitSpread);
  const float height = design::y(props::lot(hopHeightSpread));
  return act::sequence({act::delay(wait), act::moveBy(legSeconds, firstRun),
                        act::jumpBy(legSeconds, firstHop, height, jumpsPerHop),
                        act::moveBy(legSeconds, secondRun),
                        act::jumpBy(legSeconds, secondHop, height, jumpsPerHop)});
}

StandingBirds::StandingBirds(Node& layer, const Perches& perches) : perches_(perches) {
  for (std::size_t bird = 0; bird < perches.size(); ++bird) {
    sprites_[bird] = &props::addAtRest(layer, perches[bird].plumage->waiting, perches[bird].stand);
  }
  // The callback holds this, so the object must stay at its address while the timer runs.
  timer_.start(layer, decisionInterval, [this] { birdAni(); });
}

void StandingBirds::birdAni() {
  for (std::size_t bird = 0; bird < perches_.size(); ++bird) {
    const int lot = randomBelow(tempers[bird].lots);
    const bool waits = lot >= tempers[bird].from && lot <= tempers[bird].to;
    const Plumage& plumage = *perches_[bird].plumage;
    // Without this the new loop would run on top of the last one, and loops would gather second by
    // second.
    sprites_[bird]->stopActions();
    sprites_[bird]->run((waits ? plumage.waiting : plumage.jumping).forever());
  }
}
