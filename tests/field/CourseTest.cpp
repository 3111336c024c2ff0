/*
 * Checks when the objects along the course turn solid, whether their outlines fit their pictures,
 * and what hitting them is worth. The course builds bodies in a physics world as approach() is
 * told where the ball is, and the tests find those bodies by dropping a probe ball into the same
 * world. The crash tests skip the flight and report contacts straight to the scorer, then read the
 * score, the labels and the debris on the stage.
 */
#include "field/Course.h"

#include <box2d/box2d.h>

#include "field/Bursts.h"
#include "field/CrashScorer.h"
#include "field/FlightState.h"
#include "field/Units.h"
#include "hud/CounterCopies.h"
#include "shell/Session.h"
#include "support/StageTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr CourseTags tags{.stadium = 50, .firstCar = 51, .firstBuilding = 86};

class CourseTest : public StageTest {
 protected:
  using StageTest::StageTest;

  /// The roles of the bodies that a ball put at this point, in design units, would touch.
  std::vector<BodyRole> touchedAt(Point units) {
    b2Body* ball = &world.addBody(
        {.id = {BodyRole::ball}, .position = {units.x / unitsPerMetre, units.y / unitsPerMetre}});
    addCircle(*ball, ballRadius, {.density = 1});
    // Contacts are found during a step; one millisecond is short enough that the ball hardly moves
    // from its point.
    world.step(0.001f);
    std::vector<BodyRole> roles;
    for (const BodyId body : world.ballContacts()) roles.push_back(body.role);
    // The probe has to go, or it would still be in the world for the next one. The roles have been
    // copied by now.
    world.destroy(ball);
    return roles;
  }

  void resetField() {
    // Clears the bodies away and then lets the course start over. Without both, an object made
    // solid by one case would still be there in the next.
    world.sweep();
    course.reset();
  }

  // Declared before the course, which keeps a reference to it and raises it over the town.
  bool scrollerStopFlag = false;
  PlayWorld world{stage()};
  Course course{stage(), world, townLayout(tags), scrollerStopFlag};
};

constexpr Point onStadiumWall{4030, 480};
constexpr Point onFirstBuildingWall{5520, 150};
constexpr Point onFirstCarRoof{4582, 90};
constexpr Point onTowerWall{16005, 200};

TEST_F(CourseTest, AnObjectTurnsSolidOnlyInsideItsWindow) {
  const struct {
    Point ball;
    Point probe;
    BodyRole role;
    bool solid;
  } cases[] = {
      {{3499, 100}, onStadiumWall, BodyRole::obstacle, false},
      {{3500, 1500}, onStadiumWall, BodyRole::obstacle, true},
      {{4500, 1501}, onStadiumWall, BodyRole::obstacle, false},
      {{4300, 300}, onFirstCarRoof, BodyRole::car, true},
      {{4299, 300}, onFirstCarRoof, BodyRole::car, false},
      {{4850, 300}, onFirstCarRoof, BodyRole::car, true},
      {{4851, 300}, onFirstCarRoof, BodyRole::car, false},
      {{4500, 301}, onFirstCarRoof, BodyRole::car, false},
      {{5200, 500}, onFirstBuildingWall, BodyRole::building, true},
      {{5851, 500}, onFirstBuildingWall, BodyRole::building, false},
      {{14000, 600}, onTowerWall, BodyRole::building, true},
      {{14000, 601}, onTowerWall, BodyRole::building, false},
  };
  for (const auto& c : cases) {
    resetField();
    course.approach(c.ball);
    // Asks for at least one contact of the role, since a probe may touch more than one body.
    EXPECT_EQ(std::ranges::count(touchedAt(c.probe), c.role) > 0, c.solid)
        << c.ball.x << ", " << c.ball.y;
  }
}

TEST_F(CourseTest, TheStadiumBringsOnePairOfSensorsAndOnlyTheTownSlowsTheBackgrounds) {
  course.approach({3600, 700});
  // A second approach inside the same window must not add another pair; ElementsAre below would
  // see a duplicate.
  course.approach({3700, 700});
  EXPECT_THAT(touchedAt({3860, 300}), ElementsAre(BodyRole::homeRunSensor));
  EXPECT_THAT(touchedAt({4000, 700}), ElementsAre(BodyRole::niceHomeRunSensor));
  EXPECT_FALSE(scrollerStopFlag);

  course.approach({4400, 200});
  EXPECT_TRUE(scrollerStopFlag);
  resetField();
  EXPECT_FALSE(scrollerStopFlag);
}

class LowCourseTest : public CourseTest {
 protected:
  LowCourseTest() : CourseTest(1280, 720) {}
};

TEST_F(LowCourseTest, CeilingsShrinkWithTheScreenExceptTheStadiums) {
  // On the usual screen a ball at 260 is under the first car's ceiling of 300; here it is already
  // too high.
  course.approach({4400, 260});
  EXPECT_THAT(touchedAt(onFirstCarRoof), IsEmpty());
  resetField();
  // One unit below the stadium's ceiling of 1500, which is the same on both screens.
  course.approach({4400, 1499});
  EXPECT_THAT(touchedAt(onStadiumWall), Contains(BodyRole::obstacle));
}

TEST_F(LowCourseTest, EveryOutlineLiesOnItsPicture) {
  for (const char* sheet : {"BD3_CAR1-hd.plist", "CAR2-hd.plist", "CAR3-hd.plist"}) {
    pictures().loadSheet(sheet);
  }
  // Puts the pictures on the stage without waiting for a ball, so that each can be looked up by
  // its tag.
  course.creatObject();
  const CourseLayout layout = townLayout(tags);
  ASSERT_EQ(layout.size(), 1 + 19 + 33);
  ASSERT_THAT(missingResources(), IsEmpty());

  // Outlines are drawn by hand around the pictures, so a corner may stick out by this many units.
  constexpr float slack = 10;
  for (const CourseObject& object : layout) {
    const Rect box = stage().child(*object.tag)->boxInParent();
    const Rect around{box.x - slack, box.y - slack, box.width + 2 * slack, box.height + 2 * slack};
    const Outline& outline = outlineOf(object.outline);
    // The position and originX are in design units and are divided here; originY and the vertices
    // are in metres already.
    const float originX = (object.at.x + outline.originX) / unitsPerMetre;
    for (const auto [x, y] : outline.vertices) {
      EXPECT_TRUE(around.contains(toLayer({originX + x, outline.originY + y})))
          << object.picture << " at " << x << ", " << y;
    }
  }
}

class CrashTest : public CourseTest {
 protected:
  void hit(BodyRole role, int index) {
    // Goes through dispatch, so that the nodes and events a hit causes are handled as they are in
    // play.
    dispatch([&] { crashes.touch({role, index}, {100, 100}); });
  }
  void hitCar(int number) { hit(BodyRole::car, 20 + number); }
  void hitBuilding() { hit(BodyRole::building, 1); }
  std::size_t scraps() { return findAll(ofClass("Sprite") && picture("pt-a-hd.png")).size(); }

  int carScore = 0;
  FlightState flight;
  Bursts bursts{stage(), {}};
  CrashScorer crashes{stage(), course, flight, bursts, {carScore, "milestone"}};
};

TEST_F(CrashTest, EachCarCountsOncePerFlightAndIsWorthMoreThanTheLast) {
  AcarCounterCopy = 498;
  // Three different cars and two repeats. They bring 100, 100 + 50 and 100 + 50 + 50, and each
  // step has its own label: three of "+100" and 0 + 1 + 2 = 3 of "+50". Each car also throws ten
  // scraps.
  for (const int car : {0, 0, 1, 2, 1}) hitCar(car);
  EXPECT_EQ(carScore, 100 + 150 + 200);
  EXPECT_EQ(findAll(text("+100")).size(), 3);
  ASSERT_EQ(findAll(text("+50")).size(), 3);
  EXPECT_EQ(findAll(text("+50")).back()->position(), (Point{5061 + 20, 15 + 90 + 60}));
  EXPECT_EQ(scraps(), 30);
  EXPECT_THAT(posts(), ElementsAre("milestone"));
  EXPECT_EQ(lastValue(Kind::post, "milestone"), Event::Value{"CAR1"});
  // Repeats are not counted here either: 498 + 3 = 501, which passes the milestone once.
  EXPECT_EQ(AcarCounterCopy, 501);

  seconds(1.4f);
  EXPECT_THAT(findAll(textContaining("+")), IsEmpty());
  EXPECT_EQ(scraps(), 0);

  crashes.reset();
  // After the reset the same car counts again, and at the first price.
  hitCar(0);
  EXPECT_EQ(carScore, 100);
}

TEST_F(CrashTest, AfterTheResultOnlyBuildingsReact) {
  // Stands for a flight whose result is already known.
  flight.cameraStopFlag = true;
  hitCar(0);
  hitBuilding();
  hitBuilding();
  hit(BodyRole::obstacle, 0);
  EXPECT_EQ(carScore, 0);
  // Two hits on the same building give one burst of ten scraps and one sound; the car and the
  // obstacle add nothing.
  EXPECT_EQ(scraps(), 10);
  EXPECT_EQ(effects().size(), 1);
}

TEST_F(CrashTest, TheGoldBatAddsThreeHundredAndSparklesInsteadOfDebris) {
  goldGetCompleteFlag = true;
  hitCar(0);
  // The usual 100 for a first car plus 300.
  EXPECT_EQ(carScore, 400);
  EXPECT_EQ(findAll(text("+300")).size(), 1);
  EXPECT_EQ(scraps(), 0);
  EXPECT_EQ(findAll(picture("carBuildParticle-hd.plist")).size(), 1);
  seconds(1.1f);
  EXPECT_THAT(findAll(picture("carBuildParticle-hd.plist")), IsEmpty());
}

}  // namespace
