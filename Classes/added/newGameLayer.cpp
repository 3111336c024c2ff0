/*
 * Keeps the score and the outs of an added mode and ends its game, mostly in answer to notices. A
 * scored flight adds its points, shows its banner and posts endDisplay. An out takes effect when
 * its banner is over: either the pitch button returns, or the game ends. The end leads through a
 * second banner to goResult, which reports the score, may unlock a mode and opens the result
 * screen. A retry starts over in the same layer.
 */
#include "added/newGameLayer.h"

#include <utility>

#include "added/AddedState.h"
#include "added/OutIcons.h"
#include "added/newGameBackGround1.h"
#include "added/newGameBackGround2.h"
#include "added/newGameView.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBoxes.h"
#include "hud/Banners.h"
#include "hud/Fireworks.h"
#include "hud/FlightScore.h"
#include "hud/GameNotices.h"
#include "hud/HitBanners.h"
#include "hud/Milestones.h"
#include "hud/SoloResultScreen.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr SoloResultScreen::Slots finishSlots{.achievements = {59, 59},
                                              .achievementsButton = {58, 58}};
constexpr int goldPanelZ = 60;
constexpr Slot alertSlot{61, 61};

/// From the end of "OUT!" to the return of the pitch button.
constexpr float pitchButtonDelay = 0.3f;

constexpr HitBanners::Settings hitBannerSettings{
    .limit = {{.distance = addedCourseEnd, .feet = 2706, .text = "MAXIMUM 2706 ft", .size = 0.9f}}};

void visiblePitchButton() { notifications().post(notice::pitchVisible); }

}  // namespace

std::unique_ptr<Scene> newGameLayer::scene() {
  return sceneOf<newGameLayer>(describeAddedMode(gamemode));
}

// The base class reads `mode` before it is moved from, so everything after mode_ must use the
// member. The order of the members matters too: parallax_ takes the three layers and milestones_
// takes fireworks_, so these must be built before them.
newGameLayer::newGameLayer(AddedMode mode)
    : HudLayer(mode.sky.color, mode.sheets),
      mode_(std::move(mode)),
      gameView_(addLayer<newGameView>(hudSlot::gameView, mode_)),
      backGround2_(addLayer<newGameBackGround2>(hudSlot::farBackground, mode_.sky, mode_.rainbow)),
      backGround1_(addLayer<newGameBackGround1>(hudSlot::nearBackground, mode_.landscape)),
      parallax_(gameView_, backGround1_, backGround2_),
      outIcons_(add<OutIcons>({})),
      scoreLabel_(addScoreLabel()),
      hitBanners_(add<HitBanners>(hudSlot::labels.with(), hitBannerSettings)),
      fireworks_(add<Fireworks>(hudSlot::fireworks.with())),
      milestones_(add<Milestones>(hudSlot::milestones.with(), notice::achieveMent, fireworks_)),
      goldPanel_(*this, goldPanelZ, [this] { fireworks_.congratulationAniShot(); }),
      pause_(*this, gameView_,
             {.retry = {.action = [this] { retryForInit(); }},
              .mainMenu = {.action = [this] { leave(); }},
              .slots = {.alert = alertSlot}}) {
  observe(notice::downball, [this](const Notice& hit) { downball(HitResultCode{hit.number}); });
  observe(notice::clearBack, [this] { clearBack(); });
  observe(notice::out, [this] { ballout(); });
  observe(notice::inviteStart, [this] { inviteStart(); });
  startUpdates();
  host().call(hostMethod::loadingstop);
}

void newGameLayer::ballout() {
  // The out is counted before the banner starts, because outRemove asks noneLeft when the banner
  // is over.
  outIcons_.countOut();
  banners::goOut(*this, [this] { outRemove(); });
}

void newGameLayer::outRemove() {
  // After the last out the pitch button is not given back, so no further pitch is invited.
  if (outIcons_.noneLeft()) return gameover();
  after(pitchButtonDelay, visiblePitchButton);
}

void newGameLayer::downball(HitResultCode code) {
  // Any other code leaves the score alone and posts no endDisplay.
  if (!isFieldHit(code) && !isBuntHit(code)) return;
  const int newScore =
      scoreFlight(code, distanceBattNew, goldBallFlagNew, carScoreNew + starScoreNew);
  hitBanners_.show(code, distanceBattNew);
  step(newScore);
}

void newGameLayer::step(int newScore) {
  setScore(scoreNew + newScore);
  notifications().post(notice::endDisplay);
}

// Writes the shared score and its label together, so that the two agree.
void newGameLayer::setScore(int score) {
  scoreNew = score;
  scoreLabel_.setText(std::to_string(score));
}

void newGameLayer::clearBack() {
  hitBanners_.clear();
  parallax_.skip();
  parallax_.removeBackGrounds();
}

void newGameLayer::gameover() {
  outBugFlag = false;
  // The exchange sets the flag and returns its old value, so a second call stops here and cannot
  // bring a second banner and result screen.
  if (std::exchange(gameoverFlag_, true)) return;
  gameView_.setTouchEnabled(false);
  notifications().post(notice::viewGameover);
  pause_.showButton(false);
  after(banners::gameOverDelay, [this] { banners::goOver(*this, [this] { goResult(); }); });
}

void newGameLayer::goResult() {
  reportToLeaderboard(mode_.leaderboard, scoreNew);
  unlockNextMode();
  add<SoloResultScreen>(
      hudSlot::overlay.with(),
      ResultScreen::Settings{.score = scoreNew,
                             .runningScore = scoreLabel_,
                             .bonusLevelUps = milestones_.bonusLevelUps(),
                             .scoreLine = ResultScreen::scoreLine(scoreNew),
                             .otherLines = {ResultScreen::maxLine(maxDistanceNew)},
                             .runEnd = ExpMeter::End::atZero},
      SoloResultScreen::Finish{.table = mode_.table,
                               .onRetry = [this] { retryForInit(); },
                               .onMainMenu = [this] { leave(); },
                               .slots = finishSlots},
      fireworks_);
}

void newGameLayer::unlockNextMode() const {
  const auto& unlock = mode_.unlock;
  // Reaching the required score exactly is enough. A lock that already holds its marker ends the
  // method, so the message is shown only by the game that opens the mode.
  if (!unlock || scoreNew < unlock->score || *unlock->lock == unlock->marker) return;
  *unlock->lock = unlock->marker;
  messageBoxes().show("Unlock", unlock->title);
}

// Undoes what gameover did: the flag, the pause button and the touches. If the flag stayed set,
// the next game would stop at the guard in gameover and never reach its result.
void newGameLayer::retryForInit() {
  gameoverFlag_ = false;
  outIcons_.reset();
  milestones_.reset();
  setScore(0);
  pause_.showButton(true);
  notifications().post(notice::gameViewInit);
  gameView_.setTouchEnabled(true);
  clearBack();
}

// A second invitation before the scene has gone must not take the menu with it.
void newGameLayer::inviteStart() {
  stopObserving();
  gameApp().d1();
  if (director().paused()) hideAdmobJNI();
  leave();
}
