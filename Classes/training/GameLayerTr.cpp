/*
 * Runs the training's display from notifications. The constructor builds the field, the pause
 * overlay, the buttons and the counter, and then subscribes. `topBack` switches the display to a
 * practice, with the counter and the back icon showing, and `endPractice` or `retry` switches it
 * back to the back button. In between, the counting notices update the two numbers, and an out
 * blocks hits until `outRemove`.
 */
#include "training/GameLayerTr.h"

#include <fmt/core.h>

#include "hud/Banners.h"
#include "hud/NearTiles.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"
#include "shell/Session.h"
#include "shell/Widgets.h"
#include "training/BackGroundTr1.h"
#include "training/BackGroundTr2.h"
#include "training/GameViewTr.h"
#include "training/TrainingNotices.h"
#include "training/TrainingState.h"

using namespace engine;

namespace {

constexpr Slot backIconSlot{40, 40};
constexpr banners::Style counterStyle{.at = {240, 290}, .slot = {41, 41}};
constexpr Slot backButtonSlot{42, 42};

/// The icon's upper left corner, and the side of the square in which it can be touched.
constexpr Point backIconPlace{370, 60};
constexpr float backIconReach = 50;

constexpr float fadeInSeconds = 1;
constexpr float fadeOutSeconds = 0.7f;

/// From the end of "OUT!" to the return of the pitch button.
constexpr float pitchButtonDelay = 0.2f;

// The back arrow, turned to point up.
Node& addBackIcon(Node& hud) {
  return hud.add<Sprite>(backIconSlot.with({.at = design::point(backIconPlace),
                                            .anchor = anchors::bottomLeft,
                                            .scale = design::hd(),
                                            .rotation = 90,
                                            .visible = false}),
                         widgets::backArrowPicture);
}

bool isOnBackIcon(Point at) {
  // The icon turns about its lower left corner, which thereby becomes the upper left, so the
  // square hangs below that point: x from 370 to 420 and y from 10 to 60, in design units.
  const Point corner = design::point(backIconPlace.x, backIconPlace.y - backIconReach);
  return Rect{corner.x, corner.y, design::x(backIconReach), design::y(backIconReach)}.contains(at);
}

void fadeIn(Node& node) {
  // The icon and the counter start out hidden, and a fade alone would not show them.
  node.setVisible(true);
  node.run(act::fadeIn(fadeInSeconds));
}

void fadeOut(Node& node) {
  node.stopActions();  // A fade-in would outlast it.
  node.run(act::fadeOut(fadeOutSeconds));
}

}  // namespace

std::unique_ptr<Scene> GameLayerTr::scene() { return sceneOf<GameLayerTr>(); }

// Members are built in the order of the class: the field comes before `pause_`, which needs it,
// and the icon and buttons come after.
GameLayerTr::GameLayerTr()
    : HudLayer(daySky.color, {NearTiles::skylineSheet}),
      gameView_(addLayer<GameViewTr>(hudSlot::gameView)),
      pause_(*this, gameView_, pauseSettings()),
      backIcon_(addBackIcon(*this)),
      backButton_(widgets::addBackButton(*this, backButtonSlot, [this] { goMenu(); })),
      counterLabel_(banners::add(*this, counterStyle, "0 / 0")) {
  addLayer<BackGroundTr2>(hudSlot::farBackground);
  addLayer<BackGroundTr1>(hudSlot::nearBackground);
  // Stays hidden on the selection screen until `topBack` fades it in.
  counterLabel_.setVisible(false);

  observe(notice::topBack, [this] { topBack(); });
  observe(notice::ballCountIncre, [this] { ballCountIncre(); });
  observe(notice::ballCountHitIncre, [this] { ballCountHitIncre(); });
  observe(notice::out, [this] { ballout(); });
  // Undoes the disabling in `onOption`; without it the back button would stay dead once the
  // options had been opened.
  observe(notice::removeOption, [this] { backButton_.setEnabled(true); });
  observe(notice::backRemove, [this] { backButton_.setVisible(false); });
  observe(notice::pauseOff, [this] { pause_.showButton(false); });
  observe(notice::pauseOn, [this] { pause_.showButton(true); });
  // Leaves without the `d1` cue, whereas an invitation goes through `goMenu` and plays it.
  observe(notice::firstRunLastStep, [this] { leave(); });
  observe(notice::inviteStart, [this] { goMenu(); });
  setTouchEnabled(true);
  host().call(hostMethod::loadingstop);
}

void GameLayerTr::touchBegan(const Touch& touch) {
  // `endPractice` clears `playMode` at once, so a second tap on the icon while it fades out does
  // nothing.
  if (playMode && isOnBackIcon(touch.at)) endPractice();
}

// There is nothing to lose here, so neither way out asks first.
PauseOverlay::Settings GameLayerTr::pauseSettings() {
  // `pause_` is built before `backIcon_` and `backButton_` are bound. The callbacks may use them
  // only because they run later, on a press, and not during construction.
  return {
      .retry = {.action = [this] { retry(); }, .asksFirst = false, .pressHidesAdvert = true},
      .mainMenu = {.action = [this] { leave(); }, .asksFirst = false},
      .advert = PauseOverlay::Advert::neverShown,
      .onPause = [this] { backIcon_.setVisible(false); },
      .onResume = [this] { backIcon_.setVisible(playMode); },
      // The back button lies on top of the options' own, and would take its touch.
      .onOption = [this] { backButton_.setEnabled(false); },
  };
}

void GameLayerTr::topBack() {
  // Reset before the counter fades in, so that the last practice's numbers do not show.
  pitchCount_ = hitCount_ = 0;
  showCounts();
  fadeIn(backIcon_);
  fadeIn(counterLabel_);
  backButton_.setVisible(false);
}

void GameLayerTr::ballCountIncre() {
  ++pitchCount_;
  showCounts();
}

void GameLayerTr::ballCountHitIncre() {
  // During an out the hit is dropped, but pitches still count.
  if (!outRegistered_) ++hitCount_;
  showCounts();
}

void GameLayerTr::showCounts() {
  // Hits come first: two hits from five pitches read "2 / 5".
  counterLabel_.setText(fmt::format("{} / {}", hitCount_, pitchCount_));
}

void GameLayerTr::ballout() {
  // Set before the banner starts, so that no hit slips in while it runs. It is cleared 0.2 seconds
  // after the banner ends.
  outRegistered_ = true;
  banners::goOut(*this, [this] { after(pitchButtonDelay, [this] { outRemove(); }); });
}

void GameLayerTr::outRemove() {
  notifications().post(notice::pitchVisible);
  outRegistered_ = false;
}

void GameLayerTr::endPractice() {
  gameApp().d1();
  // Cleared before the notice is posted, so that whoever receives it already finds the practice
  // over.
  playMode = false;
  notifications().post(notice::goMenuButton);
  fadeOut(backIcon_);
  fadeOut(counterLabel_);
  backButton_.setVisible(true);
}

void GameLayerTr::retry() {
  // Hidden at once, with no fade. The counts keep their values here, as `topBack` resets them when
  // the next practice starts.
  backIcon_.setVisible(false);
  counterLabel_.setVisible(false);
  // A retry may come in the middle of an out, and the flag would then carry over and swallow hits.
  outRegistered_ = false;
  backButton_.setVisible(true);
  notifications().post(notice::gameViewInit);
}

void GameLayerTr::goMenu() {
  gameApp().d1();
  leave();
}
