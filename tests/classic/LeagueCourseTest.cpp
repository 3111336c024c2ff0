/*
 * Flies a ball past the league targets and gold bat pieces and checks what it picks up, what that
 * pays and what is shown. The target tests start a flight at a given step with creatStar(), pass
 * ball positions to collect(), and read the results from shared globals such as starScore and the
 * counter copies. The gold tests place the pieces for the league in gamemode and look at the save
 * notice and the flight state.
 */
#include "classic/LeagueCourse.h"

#include "classic/ClassicState.h"
#include "field/Bursts.h"
#include "field/FlightState.h"
#include "hud/CounterCopies.h"
#include "hud/GameNotices.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/StageTest.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class LeagueTargetsTest : public StageTest {
 protected:
  void newFlight(int step) {
    levelStep = step;
    dispatch([&] { field.creatStar(); });
  }
  void pass(Point ball) {
    dispatch([&] { field.collect(ball); });
  }
  std::vector<Node*> hanging() { return findAll(ofClass("Sprite") && picture("moon-star-hd.png")); }
  // Relies on the order of creation: the last target found belongs to the top row.
  Point topRowTarget() { return hanging().back()->position(); }

  static constexpr Point columnStar{5825, 130};
  static constexpr Point firstOfWave{300, 1000};

  Bursts bursts{stage(), {}};
  // Refers to the bursts, so it must be declared after them.
  TargetField field{stage(), bursts, leagueTargets()};
};

TEST_F(LeagueTargetsTest, PointsFollowTheStepAndTheHeight) {
  // The step bounds are tested from both sides: 5 and 6, then 10 and 11. The low points are for
  // the column star, the high ones for the top row.
  const struct {
    int step, low, high;
  } cases[] = {{5, 50, 75}, {6, 75, 100}, {10, 75, 100}, {11, 100, 150}};
  for (const auto& c : cases) {
    newFlight(c.step);
    pass(columnStar);
    // The second pass pays nothing, as the star is already gone.
    pass(columnStar);
    EXPECT_EQ(starScore, c.low) << c.step;
    pass(topRowTarget());
    EXPECT_EQ(starScore, c.low + c.high) << c.step;
    // Two targets were taken out of 196, and the next flight hangs them up again.
    EXPECT_EQ(hanging().size(), 196 - 2);
  }
}

TEST_F(LeagueTargetsTest, TheBallReachesFiftyUnitsEachWayAndTheWaveRepeatsAfterNineteen) {
  // A reach of 50 includes its edge: from a star at x 5825 a ball at 5775 takes it and one at 5774
  // doesn't. At height 90 two stars are in reach at once. The wave has a target every 150 units,
  // so numbers 4 and 23, being 19 apart, hang at the same height, and number 19 is as high as
  // number 0.
  const struct {
    Point ball;
    int taken;
  } cases[] = {
      {{5775, 260}, 1},           {{5774, 210}, 0},
      {{5825, 261}, 0},           {{5825, 90}, 2},
      {{300 + 150 * 4, 1345}, 1}, {{300 + 150 * 23, 1345}, 1},
      {{300 + 150 * 19, 950}, 1}, {{300 + 150 * 22, 1345}, 0},
  };
  for (const auto& c : cases) {
    newFlight(1);
    pass(c.ball);
    EXPECT_EQ(starScore, 50 * c.taken) << c.ball.x << ", " << c.ball.y;
  }
}

TEST_F(LeagueTargetsTest, AtNightTheWaveCountsAsStarsButTheTopRowStillPops) {
  newFlight(10);
  pass(firstOfWave);
  EXPECT_EQ(AbloonCounterCopy, 1);
  EXPECT_FALSE(starChangeTag);

  newFlight(11);
  EXPECT_TRUE(starChangeTag);
  EXPECT_EQ(hanging().back()->content().rect, (Rect{0, 0, 64, 64}));
  pass(firstOfWave);
  pass(topRowTarget());
  EXPECT_EQ(AstarCounterCopy, 1);
  // The count goes on from the flight before: one from the wave at step 10, one from the top row
  // now.
  EXPECT_EQ(AbloonCounterCopy, 2);
}

TEST_F(LeagueTargetsTest, APickupPostsItsMilestoneAndItsEffectsClearThemselvesAway) {
  const auto scraps = [&] { return findAll(ofClass("Sprite") && picture("pt-a-hd.png")); };
  // The next balloon is number 300, which posts the milestone.
  AbloonCounterCopy = 299;
  stage().setScale(0.5f);
  newFlight(1);
  pass(firstOfWave);
  pass(columnStar);
  EXPECT_EQ(lastValue(Kind::post, notice::achieveMent), Event::Value{"BALLON1"});
  ASSERT_EQ(findAll(text("50")).size(), 2);
  EXPECT_EQ(findAll(text("50"))[0]->position(), (Point{300, 1090}));
  EXPECT_EQ(findAll(text("50"))[0]->scale(), Scale{1.25f});
  EXPECT_EQ(findAll(picture("starParticle-hd.plist")).size(), 1);

  // The label and the particles are gone after 1.1 seconds, while the five scraps last longer and
  // are gone by 1.7.
  seconds(1.1f);
  EXPECT_THAT(findAll(text("50")), IsEmpty());
  EXPECT_THAT(findAll(picture("starParticle-hd.plist")), IsEmpty());
  ASSERT_EQ(scraps().size(), 5);
  EXPECT_EQ(scraps()[3]->position(), scraps()[2]->position());
  seconds(0.6f);
  EXPECT_THAT(scraps(), IsEmpty());
}

class LeagueGoldTest : public StageTest {
 protected:
  GoldPieces enter(int league) {
    gamemode = league;
    GoldPieces pieces(stage(), flight, leagueGoldPieces());
    pieces.place();
    return pieces;
  }
  std::vector<float> batsAt() {
    std::vector<float> places;
    for (const Node* bat : findAll(picture("goldbat-hd.png"))) places.push_back(bat->position().x);
    return places;
  }

  FlightState flight;
};

TEST_F(LeagueGoldTest, OnlyPiecesThatAreNotHeldLieInTheField) {
  takeGoldBatPiece(goldSlot::minorFirst);
  // A piece is held either way, through takeGoldBatPiece() or through its entry in goldBatt, so
  // one minor piece is left to lie at 7400.
  goldBatt[goldSlot::minorSecond] = 1;
  enter(mode::minor);
  enter(mode::major);
  EXPECT_THAT(batsAt(), testing::ElementsAre(7400, 8175));
}

TEST_F(LeagueGoldTest, APassingBallTakesAPieceOnceAndItIsSavedAtOnce) {
  GoldPieces pieces = enter(mode::major);
  // The piece lies at 8175, so this ball is 51 away and just misses, while the next one is exactly
  // 50 away.
  dispatch([&] { pieces.collect({8124, 50}); });
  EXPECT_FALSE(flight.goldPieceTaken);

  dispatch([&] { pieces.collect({8125, 100}); });
  // Passes right over the same place again; the single save notice below shows that the piece is
  // not taken twice.
  dispatch([&] { pieces.collect({8175, 50}); });
  EXPECT_TRUE(flight.goldPieceTaken);
  EXPECT_TRUE(hasGoldBatPiece(goldSlot::major));
  EXPECT_EQ(timesPosted(notice::saveGameData), 1);
  EXPECT_EQ(findAll(picture("goldGetParticle-hd.plist")).size(), 1);
  seconds(1.1f);
  EXPECT_THAT(stage().children(), IsEmpty());
}

}  // namespace
