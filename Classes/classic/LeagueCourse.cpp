/*
 * Supplies the settings from which a league's field is built. Crash bonuses and gold spots follow
 * the game mode at the moment of the call. Target layout and points are handed over as functions
 * instead, so they look at the current step each time they run and can change during a game.
 */
#include "classic/LeagueCourse.h"

#include "classic/ClassicState.h"
#include "field/TargetLayout.h"
#include "hud/GameNotices.h"
#include "shell/Progress.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr int minorCarBonus = 100;
constexpr int majorCarBonus = 200;

struct TargetPoints {
  int low;
  int high;
};
constexpr TargetPoints dayPoints{50, 75};
constexpr TargetPoints eveningPoints{75, 100};
constexpr TargetPoints nightPoints{100, 150};

constexpr GoldSpot firstMinorPiece{goldSlot::minorFirst, {6180, 50}};
constexpr GoldSpot secondMinorPiece{goldSlot::minorSecond, {7400, 50}};
constexpr GoldSpot majorPiece{goldSlot::major, {8175, 50}};

std::vector<Target> layOutTargets() {
  const bool night = levelStep >= nightStep;
  // The flag is only raised here; GameView::resetGame() lowers it again for a new game.
  if (night) starChangeTag = true;
  return targets::overTown(night);
}

// Night is tested before evening, so a step that meets both counts as night. In the evening a low
// target gives 75 points and a high one 100.
int targetPoints(const Target& target) {
  const TargetPoints points = levelStep >= nightStep     ? nightPoints
                              : levelStep >= eveningStep ? eveningPoints
                                                         : dayPoints;
  return targets::isHigh(target) ? points.high : points.low;
}

}  // namespace

CourseLayout leagueCourse() {
  return townLayout({.stadium = 50, .firstCar = 51, .firstBuilding = 86});
}

CrashSettings leagueCrashes() {
  return {.carScore = carScore,
          .milestoneNotice = notice::achieveMent,
          .carBonus = gamemode == mode::major ? majorCarBonus : minorCarBonus};
}

TargetRules leagueTargets() {
  return {
      .starScore = starScore,
      .milestoneNotice = notice::achieveMent,
      .layOut = layOutTargets,
      .gate = targets::nearTownTargets,
      .reaches = [](Point ball, const Target& target) { return Reach{}.covers(ball, target.at); },
      .points = targetPoints};
}

GoldPieceSettings leagueGoldPieces() {
  if (gamemode == mode::major) return {.spots = {majorPiece}};
  return {.spots = {firstMinorPiece, secondMinorPiece}};
}
