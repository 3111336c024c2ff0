/*
 * Checks how a menu turns touches into button callbacks and how it lays its buttons out. The
 * callbacks add to one string, which shows what fired and in what order, while the floor's count
 * shows which touches the menu let through. Several tests change or remove buttons between press
 * and release.
 */
#include "engine/ui/Menu.h"

#include "ui/WidgetFixture.h"

using namespace engine;

namespace {

/// Two 40 by 20 buttons, "a" at (100, 100) and "b" at (200, 100).
class MenuTest : public WidgetFixture {
 protected:
  MenuTest() {
    Image(40, 20, green).savePng(path("normal.png"));
    Image(40, 20, red).savePng(path("pressed.png"));
    menu_ = &floor_->add<Menu>({.at = {100, 100}});
    a_ = &addItem(*menu_, {}, 'a');
    b_ = &addItem(*menu_, {.at = {100, 0}}, 'b');
  }

  MenuItem& addItem(Menu& menu, const Placement& placement, char name) {
    return menu.add<MenuItem>(placement, "normal.png", "pressed.png",
                              [=, this] { fired_ += name; });
  }

  Menu* menu_;
  MenuItem* a_;
  MenuItem* b_;
  std::string fired_;
};

TEST_F(MenuTest, ShowsTheItemUnderTheFingerPressedAndFiresItOnRelease) {
  // Pictures are centred on their positions, so button a spans x 80 to 120 and y 90 to 110, and
  // this is just inside a corner.
  down({119, 109});
  draw();
  EXPECT_EQ(pixel(100, 100), red);
  move({200, 100});
  draw();
  EXPECT_EQ(pixel(100, 100), green);
  EXPECT_EQ(pixel(200, 100), red);
  EXPECT_EQ(fired_, "");
  up({200, 100});
  draw();
  EXPECT_EQ(pixel(200, 100), green);
  EXPECT_EQ(fired_, "b");

  down({100, 100});
  // Just past the edge at 120: nothing fires, yet the touch does not fall through to the floor.
  up({121, 100});
  EXPECT_EQ(floor_->touches, 0);
  // A touch that begins between the buttons belongs to the floor and cannot fire a button it ends
  // on.
  down({150, 100});
  up({100, 100});
  EXPECT_EQ(fired_, "b");
  EXPECT_EQ(floor_->touches, 1);
}

TEST_F(MenuTest, HiddenAndDisabledButtonsTakeNothingAndFireNothing) {
  const std::function<void(bool)> switches[] = {
      [&](bool on) { a_->setEnabled(on); },     [&](bool on) { a_->setVisible(on); },
      [&](bool on) { menu_->setEnabled(on); },  [&](bool on) { menu_->setVisible(on); },
      [&](bool on) { floor_->setVisible(on); }, [&](bool on) { a_->setScale(on ? 1 : 0); }};
  for (const auto& set : switches) {
    // This press begins while the button is on and ends while it is off. The tap after it begins
    // while off, so it reaches the floor, once for each of the six switches.
    down({100, 100});
    set(false);
    up({100, 100});
    tap({100, 100});
    set(true);
  }
  EXPECT_EQ(fired_, "");
  EXPECT_EQ(floor_->touches, 6);
  tap({100, 100});
  EXPECT_EQ(fired_, "a");
}

TEST_F(MenuTest, TheTopmostButtonWinsThroughAnyZoom) {
  Menu& zoomed = floor_->add<Node>({.scale = 2}).add<Menu>({.at = {50, 50}});
  addItem(zoomed, {}, 'c');
  addItem(zoomed, {.scale = 0.25f}, 'd');
  // On screen c spans x 60 to 140 and d spans 90 to 110, so 115 misses d and hits c, which also
  // lies over a.
  tap({100, 100});
  tap({115, 100});
  tap({139, 119});
  EXPECT_EQ(fired_, "dcc");
}

TEST_F(MenuTest, ListensToOneFingerAtATime) {
  down({100, 100}, 0);
  down({200, 100}, 1);
  up({200, 100}, 1);
  up({100, 100}, 0);
  EXPECT_EQ(fired_, "a");
}

TEST_F(MenuTest, ButtonsMayGoInTheMiddleOfATouch) {
  down({100, 100});
  a_->remove();
  frames(1);
  up({100, 100});
  menu_->add<MenuItem>({}, "normal.png", "pressed.png", [this] {
    // The menu goes while its own item's callback is running, and the callback must outlive it to
    // reach the next line.
    menu_->remove();
    fired_ += "gone";
  });
  tap({100, 100});
  tap({200, 100});
  EXPECT_EQ(fired_, "gone");
}

TEST_F(MenuTest, RowsAndColumnsAreCentredByScaledSizes) {
  b_->setScale(2);
  menu_->alignInRow(10);
  // 40 + 10 + 80 = 130 units centred on 0 run from -65 to 65.
  EXPECT_EQ(a_->position(), (Point{-45, 0}));
  EXPECT_EQ(b_->position(), (Point{25, 0}));
  menu_->alignInColumn(6);
  // 20 + 6 + 40 = 66 units run down from 33.
  EXPECT_EQ(a_->position(), (Point{0, 23}));
  EXPECT_EQ(b_->position(), (Point{0, -13}));
}

}  // namespace
