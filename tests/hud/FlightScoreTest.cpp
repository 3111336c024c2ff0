/*
 * Turns the result of a flight into points, then distances into feet. The gold flag is passed by
 * reference: a field hit uses it up, while a bunt leaves it standing.
 */
#include "hud/FlightScore.h"

#include <gtest/gtest.h>

namespace {

using enum HitResultCode;

TEST(FlightScore, GoldBallsMultiplyFieldHitsButNeitherBonusesNorBunts) {
  const struct {
    HitResultCode code;
    float distance;
    int gold;
    int bonus;
    int points;
    int goldLeft;
  } cases[] = {
      {landed, 3000, 0, 0, 300, 0},         {landed, 3479, 0, 75, 422, 0},
      {landed, 1000, 3, 50, 350, 0},        {homeRun, 3800, 0, 0, 456, 0},
      {homeRun, 3800, 2, 150, 1062, 0},     {niceHomeRun, 3800, 0, 0, 570, 0},
      {niceHomeRun, 3800, 3, 0, 1710, 0},   {buntOuterZone, 900, 0, 0, 200, 0},
      {buntMiddleZone, 900, 2, 50, 450, 2}, {buntCentreZone, 900, 0, 0, 1000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    int goldBallFlag = c.gold;
    // For the home run with gold 2, 456 is doubled to 912 before the bonus of 150 is added, giving
    // 1062.
    EXPECT_EQ(scoreFlight(c.code, c.distance, goldBallFlag, c.bonus), c.points);
    EXPECT_EQ(goldBallFlag, c.goldLeft);
  }
}

TEST(FlightScore, FeetAreRoundedDown) {
  EXPECT_EQ(feetOf(3000), 324);
  EXPECT_EQ(feetOf(4000), 433);
  EXPECT_EQ(feetOf(9236), 999);
}

}  // namespace
