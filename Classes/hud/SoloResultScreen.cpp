/*
 * Closes a solo game. The buttons and captions are built at once but wait off screen until the
 * base class calls finish, which slides them in, records a high score, posts the save and shows
 * the achievements button. Either menu button leaves through close, while opening the achievements
 * only disables this screen's menus until the removeAchieve notice arrives.
 */
#include "hud/SoloResultScreen.h"

#include <utility>

#include "engine/scene/Scene.h"
#include "hud/Banners.h"
#include "hud/Fireworks.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "shell/Widgets.h"
#include "shell/achievement.h"

using namespace engine;

namespace {

constexpr Slot menuSlot{11, 18};
constexpr banners::Style retryStyle{.at = {660, 130}, .size = 0.7f, .slot = {12, 35}};
constexpr banners::Style mainMenuStyle{.at = {665, 35}, .size = 0.7f, .slot = {12, 36}};

constexpr float highScoreSize = 0.4f;

}  // namespace

SoloResultScreen::SoloResultScreen(const Settings& settings, Finish finish, Fireworks& fireworks)
    : ResultScreen(settings, fireworks),
      score_(settings.score),
      finish_(std::move(finish)),
      resultMenu_(add<Menu>(
          menuSlot.shifted(slotShift()).with({.at = design::point(LevelUpChoice::columnPlace)}))),
      achievementsButton_(widgets::addAchievementsButton(*this, finish_.slots.achievementsButton,
                                                         [this] { achieveMentStart(); })) {
  // Stays hidden until finish, when the experience and the level-ups are settled.
  achievementsButton_.setVisible(false);
  addResultMenu();
  observe(notice::removeAchieve, [this] { removeAchieve(); });
}

void SoloResultScreen::runEnded(bool levelUpHappened) {
  if (finish_.onRunEnded) finish_.onRunEnded(levelUpHappened);
}

void SoloResultScreen::finish(Ending ending) {
  if (ending == Ending::levelsChosen) slideLines(banners::slideIn());
  for (Node* node : waitingOffScreen_) node->run(banners::slideIn());
  recordHighScore();
  // Posted after recordHighScore, so a listener finds the new record already entered.
  notifications().post(notice::saveGameData);
  achievementsButton_.setVisible(true);
}

/// The buttons take the top and the bottom place of the level-up column.
void SoloResultScreen::addResultMenu() {
  Node& retry = widgets::addWideButton(resultMenu_, [this] { gameoverGoRetry(); });
  Node& mainMenu = widgets::addWideButton(resultMenu_, [this] { gameoverGoMain(); });
  // The gap spans one button's height and two column gaps, which is the room a middle button would
  // take.
  resultMenu_.alignInColumn(retry.boxInParent().height + 2 * design::y(LevelUpChoice::columnGap));
  waitingOffScreen_ = {&retry, &mainMenu,
                       &banners::add(*this, retryStyle.shifted(slotShift()), "RETRY"),
                       &banners::add(*this, mainMenuStyle.shifted(slotShift()), "MAIN MENU")};
}

void SoloResultScreen::recordHighScore() {
  HighScores& highScores = HighScores::GetHighScores();
  if (!highScores.isHighScore(score_, finish_.table)) return;

  const banners::Style style{.at = finish_.highScoreAt,
                             .anchor = anchors::bottomLeft,
                             .size = highScoreSize,
                             .slot = finish_.slots.highScore};
  banners::glow(banners::add(*this, style, "New HighScore!!"));
  banners::glow(scoreLabel());
  highScores.saveNewRecord(userName, score_, finish_.table);
}

void SoloResultScreen::close(const std::function<void()>& then) {
  gameApp().d1();
  // The fireworks are passed in and are no child of this screen, so removing the screen would not
  // stop them.
  fireworks().stop();
  remove();
  then();
}

void SoloResultScreen::achieveMentStart() {
  gameApp().d1();
  fireworks().stop();
  enableButtons(false);
  // The parent adopts the achievements, which makes them a sibling of this screen. The handle is
  // kept so that removeAchieve can take them away again.
  achievementsScreen_ = parent()->adopt(finish_.slots.achievements.with(), achievement::scene());
}

void SoloResultScreen::removeAchieve() {
  enableButtons(true);
  achievementsScreen_.remove();
}

void SoloResultScreen::enableButtons(bool enabled) {
  resultMenu_.setEnabled(enabled);
  achievementsButton_.setEnabled(enabled);
}
