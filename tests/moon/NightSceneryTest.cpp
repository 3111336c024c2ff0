/*
 * Drives the ground pager and the two paged moon backgrounds with chosen ball positions and judges
 * them by the number of nodes on the stage. Each check takes the count at home first, then moves
 * the ball off the course and onto it, so a page built in the wrong place shows as a difference.
 */
#include "field/GroundPager.h"
#include "moon/BackGroundMoon1.h"
#include "moon/BackGroundMoon2.h"
#include "moon/MoonState.h"
#include "moon/Woods.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

class NightSceneryTest : public StageTest {
 protected:
  std::size_t nodeCount() {
    return findAll({"", [](const Node&) { return true; }}).size();
  }
};

TEST_F(NightSceneryTest, ABallFarBehindTheBatterOrBeyondTheLastPageGetsNoGround) {
  GroundPager pager(stage(), {.picture = "moon2_badak-hd.png", .firstPage = 0});
  addWoods(stage(), pager, {"moon2_badak-hd.png", {"moon2-tree-hd.png", "moon2-tree2-hd.png"}});
  const std::size_t atHome = nodeCount();
  // A page is 480 wide, so 60000 would be page 125, past the last page, 99.
  pager.follow(-5000, 1);
  pager.follow(60000, 0.1f);
  EXPECT_EQ(nodeCount(), atHome);

  pager.follow(97.5f * 480, 0.1f);
  EXPECT_EQ(nodeCount(), atHome + 2 * 3) << "pages 98 and 99, each a floor and two tree strips";
  EXPECT_EQ(findAll(picture("moon2-tree2-hd.png") && tagged(99)).at(0)->position(),
            (Point{99 * 480 + 240, 15}));
}

TEST_F(NightSceneryTest, TheBackgroundsBuildOnlyTheirOwnPagesAndDoNotJumpHomeWhenCleared) {
  gamemode = mode::moonStar;
  pictures().loadSheet(NearTiles::skylineSheet);
  for (PagedBackground* layer : std::initializer_list<PagedBackground*>{
           &stage().add<BackGroundMoon1>({}), &stage().add<BackGroundMoon2>({})}) {
    const std::size_t atHome = nodeCount();
    layer->changePosition(5000, 0);
    layer->changePosition(-75000, 0);
    EXPECT_EQ(nodeCount(), atHome);

    layer->changePosition(69000, 0);
    EXPECT_GT(nodeCount(), atHome);
    // The clearing runs in a dispatch; the count must fall back while x stays at -1000.
    dispatch([&] { layer->removeBackGround(); });
    EXPECT_EQ(nodeCount(), atHome);
    EXPECT_EQ(layer->position().x, -1000);
  }
}

}  // namespace
