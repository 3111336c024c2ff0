/*
 * Exercises a text box through simulated touches and keystrokes, and compares its text, its drawn
 * extent and the strings it hands to its return callback. The fixture's box holds at most five
 * characters and refuses the colon. Its callback appends to a list, so a repeated or unwanted
 * commit shows up.
 */
#include "engine/ui/EditBox.h"

#include "ui/WidgetFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class EditBoxTest : public WidgetFixture {
 protected:
  EditBoxTest() {
    Image(12, 12).savePng(path("clear.png"));
    box_ = &floor_->add<EditBox>({.at = {100, 100}},
                                 EditBoxSettings{.size = {80, 40},
                                                 .background = "clear.png",
                                                 .placeholder = "Name:",
                                                 .mostCharacters = 5,
                                                 .refusedCharacters = U":",
                                                 .onReturn = [this](const std::string& text) {
                                                   committed_.push_back(text);
                                                 }});
  }

  EditBox* box_;
  std::vector<std::string> committed_;
};

TEST_F(EditBoxTest, TakesTypingFromATouchUntilReturn) {
  box_->setText("Al");
  // One unit left of the box's edge at x 100, so the box gains no focus and the x typed next is
  // lost.
  tap({99, 120});
  keyboard().type("x");
  EXPECT_FALSE(keyboard().wanted());

  tap({110, 120});
  EXPECT_TRUE(keyboard().wanted());
  keyboard().type("ba");
  keyboard().pressReturn();
  // Return has ended the typing, so this x and the second Return must leave no trace.
  keyboard().type("x");
  keyboard().pressReturn();
  EXPECT_THAT(committed_, ElementsAre("Alba"));
  EXPECT_EQ(box_->text(), "Alba");
}

TEST_F(EditBoxTest, CountsAndDeletesCharactersNotBytes) {
  box_->focus();
  // Three characters in nine bytes; of the next five, just two still fit the limit of five.
  keyboard().type("é€😀");
  keyboard().type("ü€xyz");
  EXPECT_EQ(box_->text(), "é€😀ü€");
  keyboard().backspace();
  EXPECT_EQ(box_->text(), "é€😀ü");
  for (int i = 0; i < 6; ++i) keyboard().backspace();
  EXPECT_EQ(box_->text(), "");
}

TEST_F(EditBoxTest, LeavesOutRefusedControlAndBrokenCharacters) {
  // The bytes c0 ba are an overlong spelling of the refused colon, ed a0 80 is a lone surrogate,
  // and e2 82 is a euro sign cut short.
  box_->setText("a:\n\x7fz\xc0\xbay\xed\xa0\x80x\xe2\x82");
  EXPECT_EQ(box_->text(), "azyx");
}

TEST_F(EditBoxTest, WideTextStaysInsideTheBox) {
  box_->setText("WWWWW");
  box_->focus();
  draw();
  EXPECT_GT(box_->children().front()->boxOnScreen().width, 60);
  EXPECT_GE(inkBox().x, 100);
  EXPECT_LE(inkBox().right(), 180);
}

TEST_F(EditBoxTest, LeavingTheStageGivesUpTheKeyboardUncommitted) {
  box_->focus();
  director_.dispatch([&] { director_.pushScene(std::make_unique<Scene>()); });
  EXPECT_FALSE(keyboard().wanted());
  EXPECT_TRUE(committed_.empty());
}

}  // namespace
