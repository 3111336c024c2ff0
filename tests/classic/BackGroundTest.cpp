/*
 * Moves a field node about and checks how two background layers follow it through ParallaxDrive,
 * and how their scenery changes with levelStep and starChangeTag. Those two and scrollerStopFlag
 * are shared globals that a test sets before it moves the field. Pictures are counted by name on
 * the stage, so the checks don't depend on how the layers store them.
 */
#include "classic/BackGround1.h"
#include "classic/BackGround2.h"
#include "hud/LoadedSheets.h"
#include "hud/ParallaxDrive.h"
#include "support/StageTest.h"

using engine::Color;

namespace {

struct BackGroundTest : StageTest {
  LoadedSheets sheets{{"bg2.plist", "back4-hd.plist"}};
  BackGround2& farLayer = stage().add<BackGround2>({});
  BackGround1& nearLayer = stage().add<BackGround1>({});
  engine::Node& field = stage().add<engine::Node>({});
  // Takes references to the three nodes above, so it has to be declared after them.
  ParallaxDrive drive{field, nearLayer, farLayer};

  // Both arguments are changes, not targets, and each call runs follow() once, even when nothing
  // moved.
  void moveField(float dx, float dscale = 0) {
    field.setPosition({field.position().x + dx, 0});
    field.setScale(field.scale().x + dscale);
    dispatch([&] { drive.follow(); });
  }

  std::size_t count(std::string_view name) {
    return findAll(picture(name) && ofClass("Sprite")).size();
  }
  Color skylineTint() { return nearLayer.children().front()->color(); }
};

TEST_F(BackGroundTest, FollowTheFieldByTheirSharesAndSlowlyAmongTheBuildings) {
  // The near layer takes 0.3 of the movement and 0.8 of the change in scale, the far one 0.1 and
  // 0.3: the near scale is 1 - 0.5 * 0.8 = 0.6.
  moveField(-100, -0.5f);
  EXPECT_EQ(nearLayer.position().x, -30);
  EXPECT_FLOAT_EQ(nearLayer.scale().x, 0.6f);
  EXPECT_EQ(farLayer.position().x, -10);
  EXPECT_FLOAT_EQ(farLayer.scale().x, 0.85f);

  scrollerStopFlag = true;
  // With the flag set the shares fall to 0.3 of their size, so the near layer goes 9 further, from
  // -30 to -39, and the far one 3.
  moveField(-100);
  EXPECT_EQ(nearLayer.position().x, -39);
  EXPECT_EQ(farLayer.position().x, -13);
}

TEST_F(BackGroundTest, AFlightsPagesGoWithItAndComeAgainInTheSameOrder) {
  const std::size_t nodesAtHome = harness().nodes().size();
  for (int flight = 0; flight < 2; ++flight) {
    moveField(-1);
    EXPECT_EQ(nearLayer.child(1)->content().picture, "bg2k2.png");
    EXPECT_EQ(nearLayer.child(2)->content().picture, "bg2k3.png");
    // The page bg2k1 now comes last, at x 1440, behind the other two.
    EXPECT_EQ(nearLayer.child(3)->content().picture, "bg2k1.png");
    EXPECT_EQ(nearLayer.child(3)->position(), (engine::Point{1440, 20}));
    EXPECT_EQ(count("bg3-1.png"), 18u);
    moveField(-4000, -0.2f);

    // The field jumps home without a follow() of its own. After skip() and the removal, a follow
    // with no movement must find both layers at rest, or the second flight would start shifted.
    field.setPosition({});
    field.setScale(1);
    drive.skip();
    dispatch([&] { drive.removeBackGrounds(); });
    moveField(0);
    EXPECT_EQ(harness().nodes().size(), nodesAtHome);
    EXPECT_EQ(nearLayer.position().x, 0);
    EXPECT_EQ(farLayer.scale().x, 1);
  }
}

TEST_F(BackGroundTest, EveningAndNightFallOnACameraMoveAndANewGameStartsByDay) {
  levelStep = 6;
  // A new step alone changes nothing; the evening scenery waits for the field to move.
  moveField(0);
  EXPECT_TRUE(sees(picture("bg1-u-rbw-hd.png")));
  moveField(-1);
  EXPECT_FALSE(sees(picture("bg1-u-rbw-hd.png")));
  EXPECT_EQ(count("bg3-1.png"), 0u);
  EXPECT_EQ(skylineTint(), (Color{255, 96, 0}));

  levelStep = 11;
  moveField(-1);
  EXPECT_TRUE(sees(picture("noon-bg3-1.png")));
  starChangeTag = true;
  moveField(-1);
  EXPECT_TRUE(sees(picture("nt-bg3.png")));
  EXPECT_EQ(count("moon.png"), 1u);
  EXPECT_EQ(count("nt-star-ptcl-hd.png"), 6u);
  EXPECT_EQ(skylineTint(), (Color{32, 215, 255}));
  dispatch([&] { drive.removeBackGrounds(); });
  EXPECT_EQ(find(picture("bg3-2-hd.png"))->opacity(), 70);

  levelStep = 1;
  dispatch([&] {
    nearLayer.removeBackGround2();
    farLayer.removeBackGround2();
  });
  EXPECT_EQ(count("bg3-1.png"), 12u);
  EXPECT_EQ(count("bg1-u-rbw-hd.png"), 1u);
  // The counts are unsigned, so a sum of 0 means that both are 0.
  EXPECT_EQ(count("moon.png") + count("nt-star-ptcl-hd.png"), 0u);
  EXPECT_EQ(find(picture("bg3-2-hd.png"))->opacity(), 200);
  EXPECT_EQ(skylineTint(), (Color{110, 255, 181}));
}

}  // namespace
