/*
 * Checks that message boxes queue, take the touches meant for the scene below, and keep their text
 * on the card. The boxes live in the director's overlay, so the tests walk its nodes to learn
 * which texts are up and where to tap.
 */
#include "engine/ui/Menu.h"
#include "ui/WidgetFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class MessageBoxesTest : public WidgetFixture {
 protected:
  // Keyed by the text itself, so of two nodes with the same text the one visited last is kept.
  std::map<std::string, Rect> textsShown() {
    std::map<std::string, Rect> texts;
    director_.overlay().visit([&](Node& node) {
      if (const auto text = node.content().text) texts[*text] = node.boxOnScreen();
    });
    return texts;
  }
};

TEST_F(MessageBoxesTest, QueueAndAreClosedByOk) {
  messageBoxes().show("one", "First");
  messageBoxes().show("two", "Second");
  // Both events are recorded straight away, although the second box has to wait its turn.
  EXPECT_THAT(events_, ElementsAre(Event{Event::Kind::box, "First", "one"},
                                   Event{Event::Kind::box, "Second", "two"}));
  EXPECT_TRUE(textsShown().contains("one"));
  EXPECT_FALSE(textsShown().contains("two"));

  // The OK button must answer even while the director is paused.
  director_.pause();
  tap(textsShown().at("OK").centre());
  EXPECT_TRUE(textsShown().contains("two"));
  messageBoxes().dismiss();
  // No box is left by now, so this call must do nothing.
  messageBoxes().dismiss();
  EXPECT_FALSE(messageBoxes().showing());
  EXPECT_TRUE(textsShown().empty());
}

TEST_F(MessageBoxesTest, CoverEverythingAndTakeAllTouchesButStopNothing) {
  Image(480, 200, red).savePng(path("button.png"));
  int presses = 0;
  bool timePassed = false;
  floor_->add<Menu>({.at = {240, 100}, .z = 1000})
      .add<MenuItem>({}, "button.png", "button.png", [&] { ++presses; });
  floor_->after(0.1f, [&] { timePassed = true; });

  messageBoxes().show("text", "Title");
  // This point lies on the wide button and the next on bare floor; the box has to take both
  // touches.
  tap({10, 10});
  tap({10, 300});
  frames(10);
  draw();
  EXPECT_EQ(presses + floor_->touches, 0);
  EXPECT_TRUE(timePassed);
  // The light card shows here, while at (10, 10) the red button is dimmed.
  EXPECT_GT(pixel(130, 160).green, 200);
  EXPECT_LT(pixel(10, 10).red, 200);

  messageBoxes().dismiss();
  tap({10, 10});
  EXPECT_EQ(presses, 1);
}

TEST_F(MessageBoxesTest, LongTextsAreWrappedToStayOnTheCard) {
  messageBoxes().show("There is no online service here, so there are no leaderboards to show.", "");
  draw();
  for (const auto& [text, box] : textsShown()) {
    EXPECT_GT(box.x, inkBox().x) << text;
    EXPECT_LT(box.top(), inkBox().top()) << text;
  }
  EXPECT_LT(inkBox().width, 300);
}

}  // namespace
