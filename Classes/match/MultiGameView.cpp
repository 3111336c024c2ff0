/*
 * Sets up the shared field for an online match and adds an order of pitches that is made only when
 * one is needed. The constructor hands the base one bundle of settings, put together by the
 * functions above it, and then listens for three notices: one restarts the game, one drops the
 * pitch order and one ends the play. In each step a flight that has met an object is cleared
 * first, and the ball is judged only while it is in play.
 */
#include "match/MultiGameView.h"

#include <algorithm>

#include "field/Fence.h"
#include "field/Reach.h"
#include "field/TargetLayout.h"
#include "match/MatchCycles.h"
#include "match/MatchNotices.h"
#include "match/MatchState.h"
#include "shell/Design.h"

using namespace engine;

namespace {

// Lives outside the layer, so the value outlasts one match scene and is there for the next.
float lastSwingSpeed = 0;

constexpr CourseTags courseTags{.stadium = 50, .firstCar = 51, .firstBuilding = 84};
constexpr float stadiumCeiling = 1000;

// One car bears the tag of its neighbour, so a flight can score only one of the two.
constexpr int untaggedCar = 73;
constexpr int twinCarsTag = 76;

constexpr Reach targetReach{.box = 50, .distance = 53};
constexpr int lowTargetPoints = 50;
constexpr int highTargetPoints = 75;

CourseLayout matchCourse() {
  CourseLayout layout = townLayout(courseTags);
  layout.front().window.ceiling = stadiumCeiling;
  // The search result is used unchecked, so the town's layout must hold an object with tag 73. The
  // line above likewise needs the stadium to come first.
  std::ranges::find(layout, untaggedCar, &CourseObject::tag)->tag = twinCarsTag;
  return layout;
}

TargetRules matchTargets() {
  return {
      .starScore = starScoreMulti,
      .milestoneNotice = notice::achieveMentMulti,
      .layOut = [] { return targets::overTown(false); },
      .gate = targets::nearTownTargets,
      .reaches = [](Point ball,
                    const Target& target) { return targetReach.covers(ball, target.at); },
      .points =
          [](const Target& target) {
            return targets::isHigh(target) ? highTargetPoints : lowTargetPoints;
          },
      .starParticle = {30, 30},
  };
}

FieldLayer::Settings matchField() {
  return {
      .play = {.controls = {.lamp = std::nullopt},
               .hit = {.sparks = Slot{104, 104}, .flash = {3, 103}},
               .speedControlZ = std::nullopt},
      .record = {distanceBattMulti, maxDistanceMulti, goldBallFlagMulti},
      .judge = {.homeRunEffect = {29, 29}, .grass = {.lift = design::y(40), .wholeUnits = false}},
      .hasBackstop = true,
      .bursts = {.debrisDrop = design::y(20), .debrisRemoved = 8},
      .course = matchCourse(),
      .scrollerStopFlag = multiScrollerStopFlag,
      .crashes = {.carScore = carScoreMulti,
                  .milestoneNotice = notice::achieveMentMulti,
                  .goldParticle = {32, 32}},
      .targets = matchTargets(),
  };
}

}  // namespace

MultiGameView::MultiGameView() : FieldLayer(matchField(), lastSwingSpeed) {
  addFence(*this, ground_);
  observe(notice::viewinit, [this] { restartGame(); });
  observe(notice::cycleInit, [this] { sequence_.reset(); });
  observe(notice::gameoverPitch, [this] { viewGameover(); });
}

void MultiGameView::afterStep() {
  // This comes before the test for a ball in play, so the rest of the step sees the field as the
  // reset has left it.
  if (flight_.objectTag) resetField();
  if (!ball_.inPlay()) return;

  ball_.placePictures();
  targets_.collect(ball_.position());
  judge_.watch(ball_.position());
  watchSwing();
  if (flight_.ballHitTag) followFlight();
  walkContacts();
}

int MultiGameView::nextPitchCode() {
  // cycleNum is read here, at the first pitch after the order was dropped. A new cycleNum
  // therefore has no effect until cycleInit or resetGame() has emptied sequence_.
  if (!sequence_) sequence_.emplace().start(matchPitchWindow(cycleNum));
  return sequence_->next();
}

void MultiGameView::pitchVisible() {
  // Once resultFlag is set, the base's handling of the pitch is skipped.
  if (!resultFlag) FieldLayer::pitchVisible();
}

void MultiGameView::resetGame() {
  FieldLayer::resetGame();
  sequence_.reset();
}
