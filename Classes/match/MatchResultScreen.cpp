/*
 * Presents the outcome of a race and then asks for a rematch. Both button panels are built in the
 * constructor and afterwards only slide. The base class calls finish when experience and levels
 * are settled, which brings the question in; the first answer sends it out and runs the matching
 * callback. The waiting text and the main menu button are driven from outside through the public
 * methods.
 */
#include "match/MatchResultScreen.h"

#include <utility>

#include "hud/Banners.h"
#include "match/MatchState.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Session.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

// In the order of MatchResult.
constexpr std::string_view titles[] = {"DRAW!", "YOU LOSE!", "YOU WIN!"};

constexpr ResultScreen::Slots resultSlots{.choice = {.firstCaptionTag = 48, .sparkle = {58, 58}},
                                          .expMaxLabelTag = 56,
                                          .expMaxIconTag = 57};

constexpr Slot mainMenuSlot{11, 18};
constexpr banners::Style mainMenuStyle{.at = {670, 82}, .size = 0.7f, .slot = {12, 36}};

constexpr Slot answersSlot{11, 42};
constexpr banners::Style questionStyle{.at = {660, 220}, .size = 0.5f, .slot = {10, 45}};
constexpr banners::Style yesStyle{.at = {660, 108}, .size = 0.7f, .slot = {11, 43}};
constexpr banners::Style noStyle{.at = {660, 60}, .size = 0.7f, .slot = {11, 44}};

constexpr banners::Style requestStyle{.at = {360, 180}, .size = 0.6f, .slot = {10}};
constexpr float lastWordsSeconds = 0.5f;

// These two slides swing the other way round from the usual ones.
Action leapOut() { return act::elasticOut(banners::slide(1), 0.6f); }
Action shiverIn() { return act::elasticIn(banners::slide(-1), 0.2f); }

// The figures are read once, as the screen is built, so they must still be those of the finished
// race. The longest flight stands on top at 223, the score at 193 and the experience at 163,
// whereas the default places put the score first and the flight last.
ResultScreen::Settings settingsFor(MatchResult result, Node& runningScore, int bonusLevelUps) {
  return {
      .title = titles[static_cast<int>(result)],
      .score = scoreMulti,
      .runningScore = runningScore,
      .bonusLevelUps = bonusLevelUps,
      .scoreLine = ResultScreen::scoreLine(scoreMulti, {280, 193}),
      .expAt = {280, 163},
      .otherLines = {ResultScreen::maxLine(maxDistanceMulti, {280, 223})},
      .tickSeconds = 0.05f,
      .slots = resultSlots,
  };
}

Menu& addColumn(Node& screen, Slot slot) {
  return screen.add<Menu>(slot.with({.at = design::point(LevelUpChoice::columnPlace)}));
}

void slide(const std::vector<Node*>& panel, const Action& move) {
  for (Node* node : panel) node->run(move);
}

}  // namespace

MatchResultScreen::MatchResultScreen(MatchResult result, Node& runningScore, int bonusLevelUps,
                                     Buttons buttons, Fireworks& fireworks)
    : ResultScreen(settingsFor(result, runningScore, bonusLevelUps), fireworks),
      buttons_(std::move(buttons)),
      mainMenuPanel_(addMainMenuPanel()),
      rematchPanel_(addRematchPanel()) {
  // Level-ups are spent after this save, which is why choicesMade posts another.
  notifications().post(notice::saveGameData);
}

void MatchResultScreen::showRequest(std::string_view text) {
  // The label is made empty on first use and then kept, so a later call only changes its text.
  if (!rematchRequestLabel_) rematchRequestLabel_ = banners::add(*this, requestStyle, "");
  rematchRequestLabel_->setText(text);
}

void MatchResultScreen::endRequest(std::string_view text) {
  if (!rematchRequestLabel_) return;
  rematchRequestLabel_->setText(text);
  // The last words stand for half a second and slide out before the label is removed.
  rematchRequestLabel_->run(act::sequence({act::delay(lastWordsSeconds), banners::slideOut(),
                                           act::call([this] { removeRequestRematchText(); })}));
}

void MatchResultScreen::gameoverMenuLeftMove() {
  // The exchange yields the old value: false on the first call, true from then on, so nothing
  // slides in twice.
  if (std::exchange(mainMenuIsIn_, true)) return;
  slideLines(shiverIn());
  slide(mainMenuPanel_, banners::slideIn());
}

void MatchResultScreen::choicesMade() { notifications().post(notice::saveGameData); }

void MatchResultScreen::finish(Ending ending) {
  // The figures make way for the question in every ending. Without a level-up, the question waits
  // until they have gone; with all levels full, both move at once; after a choice, they are
  // already out.
  if (ending == Ending::noLevelUp) return slideLinesOut([this] { rematchLeftMove(); });
  if (ending == Ending::allLevelsFull) slideLines(banners::slideOut());
  rematchLeftMove();
}

MatchResultScreen::Panel MatchResultScreen::addMainMenuPanel() {
  return {&widgets::addWideButton(addColumn(*this, mainMenuSlot), buttons_.mainMenu),
          &banners::add(*this, mainMenuStyle, "MAIN MENU")};
}

MatchResultScreen::Panel MatchResultScreen::addRematchPanel() {
  Menu& answers = addColumn(*this, answersSlot);
  Node& yes = widgets::addWideButton(answers, [this] { answer(buttons_.yes); });
  Node& no = widgets::addWideButton(answers, [this] { answer(buttons_.no); });
  answers.alignInColumn(design::y(LevelUpChoice::columnGap));
  // The captions and the question are nodes of their own, so they must be listed with the buttons
  // to slide along with them.
  return {&yes, &no, &banners::add(*this, yesStyle, "YES"), &banners::add(*this, noStyle, "NO"),
          &banners::add(*this, questionStyle,
                        "Do you want to have\na rematch with the\nformer opponent?")};
}

void MatchResultScreen::rematchLeftMove() { slide(rematchPanel_, banners::slideIn()); }

void MatchResultScreen::rematchRightMove() { slide(rematchPanel_, leapOut()); }

void MatchResultScreen::answer(const std::function<void()>& pressed) {
  // The flag is set before the panel has left, so a second press during the slide does nothing.
  if (std::exchange(rematchAnswered_, true)) return;
  gameApp().d1();
  rematchRightMove();
  pressed();
}
