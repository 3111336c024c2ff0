/*
 * Runs an online match from the handshake through its races, results and rematches. This player's
 * hits and the opponent's messages both arrive as notices; the former move our bar, score and face
 * and are passed on, the latter move the opponent's bar and face. On each update the bars are
 * asked for a result, and the first one leads through gameover and goOver to goResult, which opens
 * the result screen. A rematch clears the same scene with removeObjForRetry and starts again at
 * the banner.
 */
#include "match/MultiGameLayer.h"

#include <utility>

#include "hud/Banners.h"
#include "hud/Fireworks.h"
#include "hud/FlightScore.h"
#include "hud/GameNotices.h"
#include "hud/HitBanners.h"
#include "hud/Milestones.h"
#include "match/MatchMessages.h"
#include "match/MatchNotices.h"
#include "match/MatchResultScreen.h"
#include "match/MatchState.h"
#include "match/MultiBackGround1.h"
#include "match/MultiBackGround2.h"
#include "match/MultiGameView.h"
#include "match/RaceFaces.h"
#include "match/StartBanner.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"
#include "shell/Progress.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr Slot barsSlot{3};
constexpr Slot facesSlot{9};
constexpr Slot versusSlot{41, 41};
constexpr Slot startBannerSlot{46};
constexpr Slot fireworksSlot{53};
constexpr Slot milestonesSlot{60};
constexpr Slot alertSlot{62, 62};

constexpr Point versusPlace{240, 314};
constexpr HitBanners::Settings matchBanners{.homeRunY = 160};

/// From the end of "OUT!" to the return of the pitch button.
constexpr float pitchButtonDelay = 0.2f;

// Runs after a delay, by which time the result screen may be up and the button must stay away.
void visiblePitchButton() {
  if (!resultFlag) notifications().post(notice::pitchVisible);
}

void reportWins() {
  if (!googleSignInfo) return;
  reportToLeaderboard("updateTopMultiScoreLeaderboard", majorMultiScore);
  host().call("updateAchievementMulti");
}

}  // namespace

std::unique_ptr<Scene> MultiGameLayer::scene() { return sceneOf<MultiGameLayer>(); }

MultiGameLayer::MultiGameLayer()
    : HudLayer(daySky.color, townSheets()),
      backGround2_(addLayer<MultiBackGround2>(hudSlot::farBackground)),
      backGround1_(addLayer<MultiBackGround1>(hudSlot::nearBackground)),
      gameView_(addLayer<MultiGameView>(hudSlot::gameView)),
      parallax_(gameView_, backGround1_, backGround2_),
      bars_(add<RaceBars>(barsSlot.with())),
      faces_(add<RaceFaces>(facesSlot.with())),
      scoreLabel_(addScoreLabel()),
      hitBanners_(add<HitBanners>(hudSlot::labels.with(), matchBanners)),
      fireworks_(add<Fireworks>(fireworksSlot.with())),
      milestones_(add<Milestones>(milestonesSlot.with(), notice::achieveMentMulti, fireworks_)),
      pause_(*this, gameView_, pauseSettings()),
      handshake_([this] { startFirstRace(); }),
      rematch_(handshake_, [this] {
        // A rematch goes straight to startRace, because the name that startFirstRace sets is
        // already there.
        removeObjForRetry();
        startRace();
      }) {
  hideAdmobJNI();
  // These variables live outside the layer and would otherwise keep the values of an earlier
  // match.
  scoreMulti = youScore = 0;
  resultFlag = false;
  // Touches stay off until goAniEnd, when the start banner has finished.
  gameView_.setTouchEnabled(false);
  add<Sprite>(versusSlot.with({.at = design::point(versusPlace), .scale = design::hd()}),
              pictures().frame("vs-hd.png"));

  observe(notice::downball, [this](const Notice& hit) { downball(HitResultCode{hit.number}); });
  observe(notice::out, [this] { ballout(); });
  observe(notice::clearBack, [this] { clearBack(); });
  observe(notice::inviteStart, [this] { inviteStart(); });
  observeOpponent();
  startUpdates();

  host().call(hostMethod::loadingstop);
  // Comes after the observers are in place, since the opponent's number arrives as a notice and
  // would be lost without them.
  handshake_.matchStarted();
}

void MultiGameLayer::observeOpponent() {
  observe(notice::receiveRandomNumber, [this] { handshake_.receiveRandomNumber(); });
  observe(notice::beginStart, [this] { beginStart(); });
  observe(notice::youTimeBarMove, [this] { youTimeBarMove(); });
  observe(notice::youHomerun, [this] { youHomerun(); });
  observe(notice::youOut, [this] { youOut(); });
  observe(notice::rematch, [this] { rematch_.rematch(); });
  observe(notice::noAnswer, [this] { rematch_.noAnswer(); });
}

// There is no retry in a race. The game can be paused before "GO!", and must not begin by resuming.
PauseOverlay::Settings MultiGameLayer::pauseSettings() {
  return {
      .mainMenu = {.action = [this] { leaveMatch(); }, .pressHidesAdvert = true},
      .onPause = [this] { touchesBeforePause_ = gameView_.touchEnabled(); },
      .onResume = [this] { gameView_.setTouchEnabled(touchesBeforePause_); },
      .slots = {.alert = alertSlot},
  };
}

void MultiGameLayer::update(float) {
  // The exchange is reached only while playing, so the flag is not used up during the handshake
  // and the call goes out on the first frame of play.
  if (handshake_.gameState() == GameStatePlaying && !std::exchange(loadingStopSent_, true)) {
    host().call(hostMethod::loadingstop);
  }
  // Once a result is stored, the bars are not judged again until a rematch clears it. Otherwise
  // each frame of the delay before the result screen could call gameover anew.
  if (!matchResult_) {
    if (const auto result = bars_.judge()) gameover(*result);
  }
  parallax_.follow();
}

void MultiGameLayer::beginStart() {
  // The same notice starts a first race and a rematch, so what was agreed decides who handles it.
  rematch_.agreed() ? rematch_.beginStart() : handshake_.beginStart();
}

void MultiGameLayer::startFirstRace() {
  faces_.setupStringsWithOtherPlayerId("YOU");
  startRace();
}

void MultiGameLayer::startRace() {
  startBanner_ = add<StartBanner>(startBannerSlot.with(), [this] { goAniEnd(); });
}

void MultiGameLayer::goAniEnd() {
  faces_.startRace();
  gameView_.setTouchEnabled(true);
}

void MultiGameLayer::removeObjForRetry() {
  fireworks_.stop();
  milestones_.reset();
  hitBanners_.clear();
  // With the result cleared, update judges again from its next call. The bars must therefore be
  // reset in this same pass, or the finished race could be judged once more.
  matchResult_.reset();
  resultFlag = false;
  scoreMulti = 0;
  scoreLabel_.setText("0");
  bars_.reset();
  pause_.showButton(true);
  notifications().post(notice::viewinit);
}

void MultiGameLayer::downball(HitResultCode code) {
  if (!isFieldHit(code)) return;
  // Scoring uses up the gold ball's multiplier, so it is done once and the result serves the bar,
  // the message and the total.
  const int newScore =
      scoreFlight(code, distanceBattMulti, goldBallFlagMulti, carScoreMulti + starScoreMulti);
  const int barStep = RaceBars::barStepFor(newScore);
  bars_.advanceMine(barStep);
  // The opponent is sent the bar step and not the points, because the step is what the receiving
  // side hands to advanceOpponent.
  if (handshake_.gameState() == GameStatePlaying) sendData(MessageKind::score, barStep);

  hitBanners_.show(code, distanceBattMulti);
  // A ball that merely landed still counts as a home run if it flew farther than parkLength; at
  // exactly that distance it does not.
  const bool homeRun = code != HitResultCode::landed || distanceBattMulti > parkLength;
  if (homeRun) {
    sendData(MessageKind::homerun);
    faces_.myFaceSet(FaceCell::cheering);
  }
  step(newScore);
  // Comes after advanceMine, so that the standing takes this hit into account.
  faces_.showStanding(bars_.standing(), homeRun);
}

void MultiGameLayer::step(int newScore) {
  scoreMulti += newScore;
  scoreLabel_.setText(std::to_string(scoreMulti));
  notifications().post(notice::endDisplay);
}

void MultiGameLayer::ballout() {
  banners::goOut(*this, [this] { after(pitchButtonDelay, visiblePitchButton); });
  sendData(MessageKind::out);
  faces_.myFaceSet(FaceCell::dismayed);
}

void MultiGameLayer::clearBack() {
  hitBanners_.clear();
  parallax_.skip();
  parallax_.removeBackGrounds();
}

void MultiGameLayer::youTimeBarMove() {
  // A negative step is ignored, while a step of zero still refreshes the faces.
  if (youScore < 0) return;
  bars_.advanceOpponent(youScore);
  faces_.showStanding(bars_.standing());
}

void MultiGameLayer::youHomerun() { faces_.youFaceSet(FaceCell::cheering); }

void MultiGameLayer::youOut() { faces_.youFaceSet(FaceCell::dismayed); }

// A player who was away during "READY!" can come back to a lost race, which "GO!" must not reopen.
void MultiGameLayer::gameover(MatchResult result) {
  matchResult_ = result;
  // A draw counts as well as a win. After a loss the total stays as it was, though reportWins
  // still sends it.
  if (result != MatchResult::lose) ++majorMultiScore;
  startBanner_.remove();
  notifications().post(notice::gameoverPitch);
  pause_.showButton(false);
  after(banners::gameOverDelay, [this] { goOver(); });
}

void MultiGameLayer::goOver() {
  gameView_.setTouchEnabled(false);
  banners::goOver(*this, [this] { goResult(); });
}

void MultiGameLayer::goResult() {
  // goResult is reached only by way of gameover, which stored the result before it started the
  // delay.
  const MatchResult result = *matchResult_;
  notifications().post(notice::gameoverPitch);
  if (result == MatchResult::win) {
    gameApp().f2();
    fireworks_.congratulationAniShot();
  } else if (result == MatchResult::lose) {
    gameApp().f3();
  }
  faces_.showResult(result);
  // From here on Face::set does nothing, so a home run or an out that the opponent reports late
  // cannot replace the faces of the result.
  resultFlag = true;
  reportWins();

  const MatchResultScreen::Buttons buttons{.yes = [this] { rematch_.gameoverReMatchYes(); },
                                           .no = [this] { rematch_.gameoverReMatchNO(); },
                                           .mainMenu = [this] { gameoverGoMain(); }};
  rematch_.askOn(add<MatchResultScreen>(hudSlot::overlay.with(), result, scoreLabel_,
                                        milestones_.bonusLevelUps(), buttons, fireworks_));
}

void MultiGameLayer::gameoverGoMain() {
  leaveMatch();
  gameApp().d1();
}

// The scene goes only when the running handler returns. Until then it must hear nothing more.
void MultiGameLayer::leaveMatch() {
  // The pause menu and the result screen both leave the match through here.
  stopObserving();
  leftRoom();
  leave();
}
