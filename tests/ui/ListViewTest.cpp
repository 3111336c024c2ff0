/*
 * Checks a scrolling list in both directions by touching it and reading where its strip lies. The
 * fixture records which cells are built and tapped, which shows that cells are made as they come
 * into the window. Timing matters: a drag rests before it lets go, while a flick lets go at speed
 * and glides.
 */
#include "engine/ui/ListView.h"

#include "engine/scene/ColorLayer.h"
#include "ui/WidgetFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A 100 by 100 window at (50, 50) on ten cells that are 40 long.
class ListViewTest : public WidgetFixture {
 protected:
  ListView& addList(ListSettings::Direction direction) {
    const Size cell =
        direction == ListSettings::Direction::vertical ? Size{100, 40} : Size{40, 100};
    const auto makeCell = [this](int index) {
      built_.push_back(index);
      return std::make_unique<ColorLayer>(colors::red);
    };
    return floor_->add<ListView>(
        {.at = {50, 50}}, ListSettings{.size = {100, 100},
                                       .direction = direction,
                                       .cellSize = cell,
                                       .cellCount = 10,
                                       .makeCell = makeCell,
                                       .onTap = [this](int cell) { tapped_.push_back(cell); }});
  }

  /// Comes to rest before it lets go.
  void drag(Point from, Point to) {
    down(from);
    move(to);
    // Half a second without movement lets the finger's speed die away, so letting go starts no
    // glide.
    frames(30);
    up(to);
    frames(30);
  }

  std::vector<int> built_;
  std::vector<int> tapped_;
};

TEST_F(ListViewTest, AVerticalListStartsAtItsLastCellAndClips) {
  ListView& list = addList(ListSettings::Direction::vertical);
  // The strip is 10 * 40 = 400 long in a window of 100, so its far end shows at 100 - 400 = -300.
  EXPECT_EQ(list.strip().position(), (Point{0, -300}));
  EXPECT_THAT(built_, ElementsAre(7, 8, 9));
  draw();
  EXPECT_EQ(inkBox(), (Rect{50, 50, 100, 100}));
}

TEST_F(ListViewTest, ReportsTapsButNotDrags) {
  addList(ListSettings::Direction::vertical);
  tap({60, 149});
  down({60, 60});
  // A slip of a few units still counts as a tap; it began 10 + 300 = 310 along the strip, in cell
  // 7.
  up({62, 63});
  drag({60, 60}, {60, 115});
  // The drag moved the strip to -245, so this tap lands at 255, in cell 6.
  tap({60, 60});
  EXPECT_EQ(floor_->touches, 0);
  tap({60, 45});
  EXPECT_THAT(tapped_, ElementsAre(9, 7, 6));
  EXPECT_EQ(floor_->touches, 1);
}

TEST_F(ListViewTest, DragsFreelyBetweenItsEndsAndRefillsCellsThatReturn) {
  ListView& list = addList(ListSettings::Direction::horizontal);
  drag({140, 60}, {87, 90});
  EXPECT_EQ(list.strip().position(), (Point{-53, 0}));
  drag({60, 60}, {400, 60});
  EXPECT_EQ(list.strip().position(), (Point{0, 0}));
  // At -53, cell 0 has left the window and cell 3 has come in, so the way back builds cell 0 a
  // second time.
  EXPECT_THAT(built_, ElementsAre(0, 1, 2, 3, 0));
  EXPECT_EQ(list.strip().children().size(), 3u);
}

TEST_F(ListViewTest, AFlickGlidesOnToTheEnd) {
  ListView& list = addList(ListSettings::Direction::horizontal);
  down({140, 60});
  for (const float x : {110, 80, 50}) {
    move({x, 60});
    frames(1);
  }
  up({50, 60});
  frames(120);
  EXPECT_EQ(list.strip().position(), (Point{-300, 0}));
}

}  // namespace
