/*
 * Builds the screen of the moon modes and leads a game through its end to a retry or the menu.
 * Score, lives and counts are kept outside this layer: update() polls the score, while the other
 * two are redrawn when a notice arrives. The end runs through gameover(), goOver() and goResult()
 * in turn, and retryForInit() takes back what they changed. What differs between the modes, such
 * as captions, leaderboard and best count, comes from records_, so the steps here need no branches
 * for it.
 */
#include "moon/GameLayerMoon.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "hud/Banners.h"
#include "hud/Fireworks.h"
#include "hud/Milestones.h"
#include "hud/SoloResultScreen.h"
#include "moon/BackGroundMoon1.h"
#include "moon/BackGroundMoon2.h"
#include "moon/GameViewMoon.h"
#include "moon/LifeBalls.h"
#include "moon/MoonNotices.h"
#include "moon/MoonState.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"

using namespace engine;

namespace {

constexpr Slot lifeBallsSlot{3};
constexpr Slot labelSlot{13};
constexpr Slot gameOverSlot{16, 20};
constexpr int starLineTag = 45;
constexpr Slot fireworksSlot{51};
constexpr Slot introSlot{58};
constexpr Slot milestonesSlot{63};
constexpr int goldPanelZ = 66;

/// The pause menu and the result screen stand so much higher than in other modes.
constexpr int overlayShift = 6;
constexpr PauseOverlay::Slots pauseSlots{
    .button = {15, 15}, .alert = {67, 67}, .options = {19, 19}, .shift = overlayShift};
constexpr ResultScreen::Slots resultSlots{.shift = overlayShift,
                                          .choice = {.firstCaptionTag = 48, .sparkle = {57, 57}},
                                          .expMaxLabelTag = 55,
                                          .expMaxIconTag = 56};
constexpr SoloResultScreen::Slots finishSlots{
    .achievements = {65, 65}, .achievementsButton = {64, 64}, .highScore = {47, 47}};

/// The sky is so far off that it hardly moves.
constexpr ParallaxDrive::Shares farShares{.move = 5, .zoom = 1};

// The result screen's lines, from the top down.
constexpr Point highScoreLine{260, 259};
constexpr Point scoreLine{260, 240};
constexpr Point expLine{260, 210};
constexpr Point countLine{260, 190};
constexpr Point starLine{260, 170};

banners::Style moonCountStyle(float right) {
  return {.at = {right, 280}, .anchor = anchors::bottomRight, .size = 0.5f, .slot = labelSlot};
}

}  // namespace

std::unique_ptr<Scene> GameLayerMoon::scene() { return sceneOf<GameLayerMoon>(); }

// Members are initialised in the order in which the class declares them, whatever the order here.
// There, gameView_ must stand before parallax_ and pause_, records_ and scoreLabel_'s slot users
// before what reads them, and fireworks_ before milestones_.
GameLayerMoon::GameLayerMoon()
    : HudLayer(BackGroundMoon2::skyOfMode().color, {NearTiles::skylineSheet}),
      records_(MoonRecords::ofMode()),
      gameView_(addLayer<GameViewMoon>(hudSlot::gameView)),
      parallax_(gameView_, addLayer<BackGroundMoon1>(hudSlot::nearBackground),
                addLayer<BackGroundMoon2>(hudSlot::farBackground), farShares),
      lifeBalls_(add<LifeBalls>(lifeBallsSlot.with())),
      scoreLabel_(addScoreLabel(labelSlot)),
      moonCountLabel_(banners::add(*this, moonCountStyle(records_.countRight), "")),
      fireworks_(add<Fireworks>(fireworksSlot.with())),
      milestones_(add<Milestones>(milestonesSlot.with(), notice::achieveMentMoon, fireworks_)),
      goldPanel_(*this, goldPanelZ, [this] { fireworks_.congratulationAniShot(); }),
      pause_(*this, gameView_, pauseSettings()) {
  hideAdmobJNI();
  add<IntroPanel>(introSlot.with(), records_.intro);
  // The backgrounds come home by following the camera's jump, like any other of its moves.
  observe(notice::clearBack, [this] { parallax_.removeBackGrounds(); });
  observe(notice::gameover, [this] { gameover(); });
  // The handler takes no value from the notice but reads nineLife, so whoever posts it must have
  // changed nineLife first.
  observe(notice::nineBall, [this] { lifeBalls_.show(nineLife); });
  observe(records_.countNotice, [this] { showMoonCount(); });
  observe(notice::inviteStart, [this] { inviteStart(); });
  startUpdates();
  // Comes last, when the layers, labels and observers are in place.
  host().call(hostMethod::loadingstop);
}

PauseOverlay::Settings GameLayerMoon::pauseSettings() {
  return {
      .retry = {.action = [this] { retryForInit(); }, .pressHidesAdvert = true},
      .mainMenu = {.action = [this] { leave(); }},
      .slots = pauseSlots,
  };
}

// The play layer has entered first, and has cleared the score and the counts.
void GameLayerMoon::enteredStage() {
  nineLife = ballsPerGame;
  showMoonCount();
}

void GameLayerMoon::update(float) {
  // The label's text is built again only when the score has changed, not in each frame.
  if (shownScore_ != scoreMoon) showScore();
  parallax_.follow();
}

void GameLayerMoon::showScore() {
  // Noted here and not in update(), so that a direct call, as on a retry, also counts as shown.
  shownScore_ = scoreMoon;
  scoreLabel_.setText(std::to_string(scoreMoon));
}

void GameLayerMoon::showMoonCount() {
  moonCountLabel_.setText(fmt::format("{}{}", records_.countCaption, records_.count));
}

void GameLayerMoon::gameover() {
  // Only the first notice of a game starts the ending; repeats return at once. The flag stays set
  // until retryForInit() clears it.
  if (std::exchange(gameOverStarted_, true)) return;
  // The button goes before the delay begins, so the game cannot be paused from it while the ending
  // is on its way.
  pause_.showButton(false);
  after(banners::gameOverDelay, [this] { goOver(); });
}

void GameLayerMoon::goOver() {
  // Touches stay on during the delay and end here, as the banner appears. retryForInit() turns
  // them on again.
  gameView_.setTouchEnabled(false);
  banners::goOver(
      *this, [this] { goResult(); }, gameOverSlot);
}

void GameLayerMoon::goResult() {
  // With a best of 12, a game with a count of 9 leaves 12, and one with 15 raises it to 15.
  records_.bestCount = std::max(records_.bestCount, records_.count);
  reportToLeaderboard(records_.leaderboard, scoreMoon);
  // The screen offers the same two ways out as the pause menu, through retryForInit() and leave().
  // The bonus level-ups are read from milestones_ now, before a retry resets them.
  add<SoloResultScreen>(
      hudSlot::overlay.shifted(overlayShift).with(),
      ResultScreen::Settings{
          .score = scoreMoon,
          .runningScore = scoreLabel_,
          .bonusLevelUps = milestones_.bonusLevelUps(),
          .scoreLine = {fmt::format("SCORE: {}", scoreMoon), scoreLine},
          .expAt = expLine,
          .otherLines = {{fmt::format("{}{}", records_.resultCaption, records_.count), countLine},
                         {fmt::format("STAR :{}", scoreMoonOneTime), starLine, starLineTag}},
          .powerUnlocks = records_.powerUnlocks,
          .slots = resultSlots},
      SoloResultScreen::Finish{.table = records_.table,
                               .highScoreAt = highScoreLine,
                               .onRetry = [this] { retryForInit(); },
                               .onMainMenu = [this] { leave(); },
                               .slots = finishSlots},
      fireworks_);
}

// Reached from the result screen and also from the pause menu in the middle of a game, so it sets
// everything back whether or not the ending has run.
void GameLayerMoon::retryForInit() {
  nineLife = ballsPerGame;
  gameOverStarted_ = false;
  lifeBalls_.show(nineLife);
  milestones_.reset();
  pause_.showButton(true);
  // Posted before the labels are redrawn, since they read the shared score and count.
  notifications().post(notice::gameViewInit);
  gameView_.setTouchEnabled(true);
  showScore();
  // update() watches the score but not this count, so without this call the old number could stay
  // until the next count notice.
  showMoonCount();
}

void GameLayerMoon::inviteStart() {
  gameApp().d1();
  leave();
}
