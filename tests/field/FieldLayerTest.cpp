/*
 * Plays whole pitches on a bare field and checks how balls fly, land, go out and are cleared away.
 * The field reads its next pitch from a variable of the fixture and writes its results to a plain
 * scoreboard, so a test sets the one and reads the other. A batter helper throws and swings, and
 * the tests run frames until the field posts "out" or "downball". Some tests build a ball or a
 * ground pager on their own layer instead, to reach states that are hard to get in play.
 */
#include "field/FieldLayer.h"

#include <box2d/b2_edge_shape.h>

#include "field/Fence.h"
#include "shell/Progress.h"
#include "support/Batter.h"
#include "support/StageTest.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;

namespace {

struct Scoreboard {
  float distance = 0, longest = 0, prevSwingSpeed = 0;
  int goldBallFlag = 0, bonus = 0;
  bool out = false, scrollerStopFlag = false;
};

/// A bare ball field that throws whatever it is told to.
class Sandlot : public FieldLayer {
 public:
  // Binds the field's records to the board by reference, so the board must outlast play. Debris
  // and stars share one bonus, and there are no targets.
  Sandlot(Scoreboard& board, const int& code)
      : FieldLayer(
            {.record = {board.distance, board.longest, board.goldBallFlag, &board.out},
             .scrollerStopFlag = board.scrollerStopFlag,
             .crashes = {board.bonus},
             .targets = {.starScore = board.bonus, .layOut = [] { return std::vector<Target>(); }}},
            board.prevSwingSpeed),
        code_(code) {
    addFence(*this, ground_);
    // Comes last, when the fence is already in the world.
    startGame();
  }

  using FieldLayer::restartGame;
  using FieldLayer::world_;

 private:
  int nextPitchCode() override { return code_; }

  void afterStep() override {
    // The reset can take the ball away, so it stands before the check that guards the rest. The
    // pictures are then placed before the judge and the camera use the ball's position.
    if (flight_.objectTag) resetField();
    if (!ball_.inPlay()) return;
    ball_.placePictures();
    judge_.watch(ball_.position());
    watchSwing();
    if (flight_.ballHitTag) followFlight();
    walkContacts();
  }

  // A reference, so a change of the test's code applies to the next pitch without a new field.
  const int& code_;
};

class FieldLayerTest : public StageTest {
 protected:
  FieldLayerTest() {
    // Set before the field is created, so each test starts from the lowest levels unless it
    // changes them.
    currentPowerLevel = currentContactLevel = currentEyeLevel = 1;
    field = &stage().add<Sandlot>({}, board, code);
  }

  void pitch(int pitchCode) {
    code = pitchCode;
    // Forgets older events, so that timesPosted() and effects() speak of this pitch alone.
    forgetEvents();
    batter.pitch();
  }

  void clearField() {
    post("out");
    post("pitchVisible");
    // The field is reset during a step and not by the posts themselves, so one frame has to run.
    frames(1);
  }

  // Finds the ball together with its decoys, which use the same picture and tag.
  std::vector<Node*> faces() { return findAll(picture("ballFace-hd.png") && tagged(4)); }

  Scoreboard board;
  int code = 0;
  Sandlot* field;
  Batter batter{*this};
};

TEST_F(FieldLayerTest, EveryPitchTypeCanBeHitFarAndIsOutWhenLeft) {
  for (int type = 0; type <= 77; ++type) {
    // Skips eight codes, which leaves 70 of the 78. Each is thrown twice, once left alone and once
    // hit.
    if ((type >= 40 && type <= 42) || (type >= 58 && type <= 62)) continue;
    SCOPED_TRACE(type);
    pitch(type);
    runUntilPosted("out");
    // Thirty more frames give a second "out" the chance to show itself.
    frames(30);
    EXPECT_EQ(timesPosted("out"), 1);
    clearField();

    pitch(type);
    batter.swing();
    runUntilPosted("downball", 30);
    EXPECT_GT(board.distance, 1500);
    clearField();
  }
}

TEST_F(FieldLayerTest, TheWallStopsOnlyTheFirstPitchOfAScene) {
  pitch(7);
  runUntilPosted("out");
  // The sign of x tells the cases apart: the first ball is stopped before 0, the second flies on
  // past it.
  EXPECT_GT(batter.ball()->x, 0);
  EXPECT_THAT(effects(), Contains("A5.ogg")) << "it bounced back and landed";
  clearField();

  pitch(7);
  runUntilPosted("out");
  EXPECT_LT(batter.ball()->x, 0);
  frames(1);
  EXPECT_FALSE(batter.ball());
}

TEST_F(FieldLayerTest, ABallChoppedIntoTheInfieldIsOut) {
  pitch(0);
  // Waits until the ball is close, then swings steeply downwards.
  runUntil([&] { return batter.ball()->x < 120; });
  batter.swing({.degrees = -45, .length = 20});
  ASSERT_THAT(effects(), Contains("A1.ogg"));
  runUntilPosted("out");
  seconds(3);
  EXPECT_EQ(timesPosted("out"), 1);
  EXPECT_EQ(timesPosted("downball"), 0);
}

TEST_F(FieldLayerTest, ABallThatComesToRestAboveTheGroundHasLandedThere) {
  const b2Vec2 nook{60, 2};
  // One edge slopes down to the nook from the left and the other rises straight up from it, so the
  // ball rolls in and stays. Its centre then rests one radius left of x = 60 metres, at 32 units
  // to the metre.
  for (const b2Vec2 end : {b2Vec2{20, 4}, b2Vec2{60, 100}}) {
    b2EdgeShape edge;
    edge.SetTwoSided(nook, end);
    field->world_.addBody({.id = {BodyRole::obstacle}}).CreateFixture(&edge, 0);
  }
  pitch(0);
  batter.swing();
  runUntilPosted("downball", 30);
  EXPECT_NEAR(board.distance, (nook.x - ballRadius) * 32, 1);
  EXPECT_GT(batter.ball()->y, nook.y * 32);
  seconds(1);
  EXPECT_EQ(timesPosted("downball"), 1);
}

TEST_F(FieldLayerTest, AColumnPushesForSixStepsAndTheMiddleOneShowsTheFamily) {
  pitch(28);
  runUntil([&] { return batter.ball()->x < 310; });
  EXPECT_EQ(faces()[0]->content().rect, (Rect{0, 0, 56, 56}));
  runUntil([&] { return batter.ball()->x < 200; });
  EXPECT_EQ(faces()[0]->content().rect, (Rect{168, 56, 56, 56}));

  const float before = batter.ball()->x;
  frames(1);
  const float ballMass = 3 * std::numbers::pi_v<float> * 0.5f * 0.5f;
  // The start gives -90 / 6 = -15 and six pushes of -3 add -18, together -33. Divided by a mass of
  // about 2.356 this is about -14 metres a second, or roughly 7.5 units to the left in one frame.
  const float speed = (-90.f / 6 + 6 * -3) / ballMass;
  EXPECT_NEAR(batter.ball()->x - before, speed * 0.01666f * 32, 0.001);
}

TEST_F(FieldLayerTest, NinjaDecoysFlyAtTheOtherHeightsFadeHalfWayAndGoAtTheHit) {
  pitch(37);
  std::vector<float> heights;
  for (Node* face : faces()) heights.push_back(face->position().y);
  std::ranges::sort(heights);
  ASSERT_EQ(heights.size(), 3);
  EXPECT_NEAR(heights[0], 122, 1);
  // Sorting makes the check independent of which height the real ball has; the three span 60
  // units.
  EXPECT_NEAR(heights[2] - heights[0], 60, 0.01);

  runUntil([&] { return batter.ball()->x < 295; });
  EXPECT_EQ(faces()[0]->opacity(), 255);
  // The first face is the real ball and stays opaque, while the decoy behind it fades to 80.
  EXPECT_EQ(faces()[1]->opacity(), 80);
  batter.swing();
  EXPECT_EQ(faces().size(), 1);
}

// A very large bat can meet the ball before the column that unmasks the decoys.
TEST_F(FieldLayerTest, ANinjaPitchHitEarlyHasNoDecoysToFade) {
  Node& layer = stage().add<Node>({});
  PlayWorld world(layer);
  PitchedBall ball(layer, world, {});
  ball.launch({37});
  // Drops the decoys before the column is crossed, the reverse of the usual order. Crossing it
  // must then leave the real ball opaque.
  dispatch([&] { ball.dropDecoys(); });
  ball.crossColumn(revealColumn);
  ASSERT_EQ(faces().size(), 1);
  EXPECT_EQ(faces()[0]->opacity(), 255);
}

TEST_F(FieldLayerTest, TheHitSoundsAndSparksGrowWithThePowerLevel) {
  struct Case {
    int level;
    std::string sound, sparks;
  };
  // The levels sit on either side of two steps: sparks start at 10, and at 40 they change to
  // another picture. The louder sound is already there at 39.
  for (const auto& [level, sound, sparks] : {Case{9, "A3.ogg", ""},
                                             {10, "A3.ogg", "batting5_share2-hd.plist"},
                                             {39, "A3ex.ogg", "batting5_share4-hd.plist"},
                                             {40, "A3ex.ogg", "particle6-hd.png"}}) {
    currentPowerLevel = level;
    field->restartGame();
    pitch(0);
    batter.swing();
    EXPECT_THAT(effects(), Contains(sound)) << level;
    const Node* effect = field->child(105);
    // No node at all counts as an empty picture name, which is what level 9 expects.
    EXPECT_EQ(effect ? effect->content().picture : "", sparks);
  }
}

TEST_F(FieldLayerTest, ARestartLeavesNothingOfTheInterruptedFlight) {
  currentPowerLevel = 40;
  clearField();
  // Counted after the field has been cleared, as the baseline for both restarts below.
  const std::size_t nodesAtRest = harness().nodes().size();

  pitch(37);
  field->restartGame();
  frames(1);
  EXPECT_EQ(harness().nodes().size(), nodesAtRest) << "a ninja pitch on its way";

  pitch(0);
  clearField();
  pitch(pitchCode::goldTriple);
  batter.swing();
  frames(10);
  // Makes sure that there is something to clean up, as the final count would prove little
  // otherwise.
  ASSERT_EQ(findAll(ofClass("ParticleSystem")).size(), 2) << "sparks and a gold trail";
  ASSERT_TRUE(field->child(5)) << "the bat";
  field->restartGame();
  seconds(1);
  EXPECT_EQ(harness().nodes().size(), nodesAtRest) << "a gold ball in flight";
  // The view had moved to follow the flight and must be back at the origin.
  EXPECT_EQ(field->position(), Point{});
}

TEST_F(FieldLayerTest, TheGroundKeepsAheadOfTheViewEvenWithoutASparePage) {
  Node& layer = stage().add<Node>({});
  GroundPager pager(layer, {.sparePages = 0});
  constexpr float zoom = 0.55f;
  for (float ballX = 200; ballX < 3000; ballX += 20) {
    pager.follow(ballX, zoom);
    const Rect lastTile = layer.child(8)->children().back()->boxInParent();
    // The ball is held 150 units from the left of a view 480 wide, which leaves 330 in front of
    // it. At a zoom of 0.55 that shows 330 / 0.55 = 600 units of field, and the last tile must
    // reach that far.
    ASSERT_GE(lastTile.x + lastTile.width, ballX + (480 - 150) / zoom) << ballX;
  }
}

TEST_F(FieldLayerTest, GroundIsLaidAheadOfTheBallButOnlyOnPagesOneToNinetyNine) {
  Node& layer = stage().add<Node>({});
  GroundPager pager(layer, {});
  const auto pagesFor = [&](float ballX, float zoom) {
    // Clears first, so the list holds the pages of this one call and not those laid for an earlier
    // position.
    pager.clear();
    pager.follow(ballX, zoom);
    std::vector<int> pages;
    for (const auto& tile : layer.child(8)->children()) pages.push_back(*tile->tag());
    return pages;
  };
  EXPECT_EQ(pagesFor(200, 1), (std::vector{1, 2, 3}));
  EXPECT_EQ(pagesFor(1000, 0.5), (std::vector{3, 4, 5, 6}));
  EXPECT_EQ(pagesFor(47000, 0.5), (std::vector{98, 99}));
  EXPECT_THAT(pagesFor(-5000, 1), IsEmpty());
  // Page numbers worked out from such values do not fit an int, and converting them would be
  // undefined, so they must be limited while still floating point. The tiny zoom below asks for an
  // endless view and gets the 99 pages there are.
  EXPECT_THAT(pagesFor(1e15, 1), IsEmpty());
  EXPECT_EQ(pagesFor(200, 1e-15).size(), 99);
}

}  // namespace
