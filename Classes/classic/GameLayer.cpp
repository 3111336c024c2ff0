/*
 * Keeps the score, the life bar and the steps of a MINOR or MAJOR game, in answer to notices.
 * Pitches and outs cut the bar, and a field hit refills it from its points. When the bar is empty
 * the game ends with the next result: in step after a scored flight, or in outRemove after an out.
 * gameover then halts play and leads through a banner to the result screen, and retryForInit
 * brings the same layer back to the start of a game.
 */
#include "classic/GameLayer.h"

#include <utility>

#include "classic/BackGround1.h"
#include "classic/BackGround2.h"
#include "classic/ClassicNotices.h"
#include "classic/GameView.h"
#include "classic/LeagueRecords.h"
#include "classic/LifeBar.h"
#include "classic/StepLabels.h"
#include "engine/core/Journal.h"
#include "hud/Banners.h"
#include "hud/Fireworks.h"
#include "hud/FlightScore.h"
#include "hud/HitBanners.h"
#include "hud/Milestones.h"
#include "hud/SoloResultScreen.h"
#include "shell/HostRequests.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr Slot lifeBarSlot{3};
constexpr int goldPanelZ = 59;

/// From the end of "OUT!" to the return of the pitch button.
constexpr float pitchButtonDelay = 0.2f;

void visiblePitchButton() { notifications().post(notice::pitchVisible); }

// In any other mode the settings stay at their defaults, without this limit.
HitBanners::Settings leagueBanners() {
  if (gamemode != mode::minor) return {};
  return {.limit = {{.distance = minorDistanceLimit,
                     .feet = 1000,
                     .text = "MINOR MODE MAXIMUM 1000 FT",
                     .size = 0.6f}}};
}

}  // namespace

std::unique_ptr<Scene> GameLayer::scene() { return sceneOf<GameLayer>(); }

// parallax_ takes the three layers and milestones_ takes fireworks_, so the class must declare
// these members first.
GameLayer::GameLayer()
    : HudLayer(daySky.color, townSheets()),
      gameView_(addLayer<GameView>(hudSlot::gameView)),
      farBackground_(addLayer<BackGround2>(hudSlot::farBackground)),
      nearBackground_(addLayer<BackGround1>(hudSlot::nearBackground)),
      parallax_(gameView_, nearBackground_, farBackground_),
      lifeBar_(add<LifeBar>(lifeBarSlot.with())),
      scoreLabel_(addScoreLabel()),
      stepLabels_(add<StepLabels>(hudSlot::labels.with())),
      hitBanners_(add<HitBanners>(hudSlot::labels.with(), leagueBanners())),
      fireworks_(add<Fireworks>(hudSlot::fireworks.with())),
      milestones_(add<Milestones>(hudSlot::milestones.with(), notice::achieveMent, fireworks_)),
      goldPanel_(*this, goldPanelZ, [this] { fireworks_.congratulationAniShot(); }),
      pause_(*this, gameView_, pauseSettings()) {
  observe(notice::downball, [this](const Notice& hit) { downball(HitResultCode{hit.number}); });
  observe(notice::clearBack, [this] { clearBack(); });
  observe(notice::out, [this] { ballout(); });
  observe(notice::pitchButton, [this] { pitchButton(); });
  observe(notice::levelStepUp, [this] { levelStepUp(); });
  observe(notice::fireParty, [this] { fireworks_.congratulationAniShot(); });
  observe(notice::inviteStart, [this] { inviteStart(); });
  startUpdates();
  host().call(hostMethod::loadingstop);
}

// This runs while the constructor is still at work, so it must not read members that are not yet
// built. The actions use `this` only when they are called later.
PauseOverlay::Settings GameLayer::pauseSettings() {
  return {
      .retry = {.action = [this] { retryForInit(); },
                .pressHidesAdvert = true,
                .answerHidesAdvert = false},
      .mainMenu = {.action = [this] { leave(); }},
      .advert = PauseOverlay::Advert::afterClick,
  };
}

// The play layer has entered first, and has set the score and the step for a new game.
void GameLayer::enteredStage() {
  gameoverFlag = false;
  stepLabels_.showStep();
}

void GameLayer::update(float) {
  parallax_.follow();
  // The colour is set only when the stage advances, not at every update.
  if (skyTintStage_.advance()) setColor(skyTintStage_.sky().color);
}

// The pitch that empties the bar is still thrown; the game ends with its result.
void GameLayer::pitchButton() {
  stepLabels_.countPitch();
  lifeBar_.cut(cyclePitch);
  if (lifeBar_.isEmpty()) {
    lifeBar_.freezeWarning();
    gameoverFlag = true;
  }
}

void GameLayer::ballout() {
  lifeBar_.cut(cycleOut);
  // The chance is judged after the cut, so an out that brings the bar low offers it at once.
  offerChance();
  banners::goOut(*this, [this] { outRemove(); });
}

void GameLayer::outRemove() {
  // The bar itself is asked, not gameoverFlag, because an out can empty the bar and ballout does
  // not set the flag.
  if (lifeBar_.isEmpty()) return gameover();
  after(pitchButtonDelay, visiblePitchButton);
}

void GameLayer::downball(HitResultCode code) {
  if (!isFieldHit(code)) return;
  // Scoring uses up the gold ball's multiplier, so this must run just once for a flight.
  const int newScore = scoreFlight(code, distanceBatt, goldBallFlag, carScore + starScore);

  lifeBar_.flash();
  // If the pitch has emptied the bar, even a long flight cannot refill it. The next line also ends
  // the game when the bar is still empty after a refill.
  if (!gameoverFlag) lifeBar_.refill(newScore);
  if (lifeBar_.isEmpty()) gameoverFlag = true;
  offerChance();

  hitBanners_.show(code, distanceBatt);
  step(newScore);
}

void GameLayer::step(int newScore) {
  // The points go in before gameover is called, so the last flight counts in the final score.
  addToScore(newScore);
  notifications().post(notice::endDisplay);
  if (gameoverFlag) gameover();
}

void GameLayer::offerChance() {
  if (lifeBar_.isLow()) notifications().post(notice::chance);
}

void GameLayer::clearBack() {
  hitBanners_.clear();
  parallax_.skip();
  parallax_.removeBackGrounds();
}

void GameLayer::levelStepUp() {
  stepLabels_.showStep();
  // The exchange takes the bonus and leaves 0, so a repeated notice cannot add it twice.
  addToScore(std::exchange(newStepScore, 0));
}

void GameLayer::addToScore(int points) {
  score += points;
  scoreLabel_.setText(std::to_string(score));
}

void GameLayer::gameover() {
  lifeBar_.freezeWarning();
  minorOutBugFlag = false;
  // gameoverFlag cannot serve as this guard, because it is already set when the bar runs out,
  // before this method is first called. The separate flag lets only the first call go on to the
  // banner and the result screen.
  if (std::exchange(gameOverStarted_, true)) return;

  gameView_.setTouchEnabled(false);
  notifications().post(notice::viewGameover);
  pause_.showButton(false);
  after(banners::gameOverDelay, [this] { goOver(); });
}

void GameLayer::goOver() {
  lifeBar_.stopShaving();
  banners::goOver(*this, [this] { goResult(); });
}

void GameLayer::goResult() {
  const LeagueRecords league = leagueRecords();
  reportToLeaderboard(league.leaderboard, score);
  // The best step is committed before the screen is built, because onRunEnded carries a copy of
  // the outcome and announces it later.
  const OpenedModes opened = commitBestStep();

  add<SoloResultScreen>(
      hudSlot::overlay.with(),
      ResultScreen::Settings{.score = score,
                             .runningScore = scoreLabel_,
                             .bonusLevelUps = milestones_.bonusLevelUps(),
                             .scoreLine = ResultScreen::scoreLine(score),
                             .otherLines = {ResultScreen::maxLine(maxDistance)}},
      SoloResultScreen::Finish{.table = league.table,
                               .onRunEnded = [opened](bool levelUp) { opened.announce(levelUp); },
                               .onRetry = [this] { retryForInit(); },
                               .onMainMenu = [this] { leave(); }},
      fireworks_);
}

void GameLayer::retryForInit() {
  // Both flags must go back: the first would end the new game at its first scored flight, and the
  // second would keep gameover from ever finishing it.
  gameoverFlag = gameOverStarted_ = false;
  lifeBar_.reset();
  milestones_.reset();
  hitBanners_.clear();
  pause_.showButton(true);

  // The play layer sets the score and the step for a new game, so the labels are shown only after
  // it has been told.
  notifications().post(notice::gameViewInit);
  gameView_.setTouchEnabled(true);
  scoreLabel_.setText("0");
  stepLabels_.showStep();

  parallax_.skip();
  // A clearing between flights keeps the time of day; these calls also bring back the day.
  nearBackground_.removeBackGround2();
  farBackground_.removeBackGround2();
  skyTintStage_ = {};
  // Set by hand, since update changes the colour only when the stage advances.
  setColor(daySky.color);
}

void GameLayer::inviteStart() {
  journal().log("GameLayer...inviteSTART....1");
  leave();
  journal().log("GameLayer...inviteSTART....5");
}
