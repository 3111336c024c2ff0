/*
 * Builds the pause menu anew each time the button is pressed and removes it when the player
 * resumes or gives the game up. RETRY and MAIN MENU share one path through `goExit`, which either
 * asks first in a dialog or goes straight to `takeExit`. OPTION only hides the menu and lays the
 * options screen over it, until a notice brings the menu back. Both ways out pass through `close`,
 * which undoes what pausing changed and sets the engine running again.
 */
#include "hud/PauseOverlay.h"

#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Group.h"
#include "hud/Banners.h"
#include "hud/GameNotices.h"
#include "hud/HudLayer.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"
#include "shell/OptionScene.h"
#include "shell/Session.h"
#include "shell/Widgets.h"
#include "shell/YesNoDialog.h"

using namespace engine;

namespace {

constexpr Point buttonPlace{450, 30};
constexpr Point emblemPlace{123, 160};
constexpr Point menuPlace{350, 160};
constexpr float menuGap = 7;

constexpr Slot emblemSlot{11, 12};
constexpr Slot menuSlot{11, 11};

struct Caption {
  std::string_view text;
  Point at;
  Slot slot;
};

constexpr float captionSize = 0.7f;
constexpr Caption captions[] = {
    {"RESUME", {350, 235}, {11, 30}},
    {"RETRY", {350, 185}, {11, 31}},
    {"MAIN MENU", {352, 132}, {11, 32}},
    {"OPTION", {350, 82}, {11, 33}},
};

constexpr std::string_view warning =
    "If you do not check your game\nresults,you will lose your\nachievements, steps and\n"
    "experience.";

}  // namespace

PauseOverlay::PauseOverlay(Node& hud, Layer& gameView, Settings settings)
    : hud_(hud),
      gameView_(gameView),
      settings_(std::move(settings)),
      button_(widgets::addLoneButton(
          hud,
          settings_.slots.button.with({.at = design::point(buttonPlace), .scale = design::hd()}),
          pictures().whole("ii-hd.png"), [this] { goPause(); })) {
  // The HUD node keeps this observer, which holds `this`, so the object must stay alive for as
  // long as that node can receive the notice.
  hud.observe(notice::removeOption, [this] { removeOption(); });
}

void PauseOverlay::goPause() {
  settings_.advert == Advert::neverShown ? gameApp().d1() : clickWith(showAdvert);
  open();
  if (settings_.onPause) settings_.onPause();
  // Posted last, so that the overlay stands and `onPause` has run before the listeners act on the
  // pause.
  notifications().post(notice::goPause);
}

void PauseOverlay::goResume() {
  clickWith(hideAdmobJNI);
  close();
  if (settings_.onResume) settings_.onResume();
}

void PauseOverlay::goOption() {
  gameApp().d1();
  optionMenuFlag = false;
  menu_->setVisible(false);
  options_ = overlay_->adopt(settings_.slots.options.with(), OptionScene::scene());
  if (settings_.onOption) settings_.onOption();
}

void PauseOverlay::removeOption() {
  // The notice is heard whether or not the menu is up, hence the test.
  if (menu_) menu_->setVisible(true);
  options_.remove();
}

void PauseOverlay::goExit(const Exit& exit) {
  if (!exit.action) return;
  if (exit.pressHidesAdvert) hideAdmobJNI();
  if (!exit.asksFirst) return takeExit(exit);

  // The dialog lies over the menu, which must not take presses until the question is answered.
  // `popupNo` enables it again, while YES removes it with the overlay.
  menu_->setEnabled(false);
  makeAndShowAlertViewController(exit);
}

void PauseOverlay::makeAndShowAlertViewController(const Exit& exit) {
  // The dialog is a child of the HUD and not of the overlay, so `close` does not take it away and
  // each answer removes it first. `exit` may be captured by reference because it is one of the two
  // in `settings_`, which live as long as this object.
  alert_ = hud_.add<YesNoDialog>(settings_.slots.alert.with(),
                                 YesNoDialog::Settings{.title = "IMPORTANT",
                                                       .message = warning,
                                                       .onYes = [this, &exit] { popupOk(exit); },
                                                       .onNo = [this] { popupNo(); }});
}

void PauseOverlay::popupOk(const Exit& exit) {
  alert_.remove();
  if (exit.answerHidesAdvert) hideAdmobJNI();
  takeExit(exit);
}

void PauseOverlay::popupNo() {
  alert_.remove();
  menu_->setEnabled(true);
}

void PauseOverlay::open() {
  showButton(false);
  const int shift = settings_.slots.shift;
  overlay_ = hud_.add<Group>(hudSlot::overlay.shifted(shift).with());
  banners::addDimmer(*overlay_, shift)
      .add<Sprite>(
          emblemSlot.shifted(shift).with({.at = design::point(emblemPlace), .scale = design::hd()}),
          "pauseon.png");

  menu_ = overlay_->add<Menu>(menuSlot.shifted(shift).with({.at = design::point(menuPlace)}));
  widgets::addWideButton(*menu_, [this] { goResume(); });
  widgets::addWideButton(*menu_, [this] { goRetry(); });
  widgets::addWideButton(*menu_, [this] { goMainMenu(); });
  widgets::addWideButton(*menu_, [this] { goOption(); });
  // The captions are separate labels at fixed places. The order of the buttons must match the
  // `captions` table, and a change to `menuPlace` or `menuGap` means moving the captions too.
  menu_->alignInColumn(design::y(menuGap));

  for (const auto& [text, at, slot] : captions) {
    banners::add(*overlay_, {.at = at, .size = captionSize, .slot = slot.shifted(shift)}, text);
  }
}

void PauseOverlay::close() {
  overlay_.remove();
  showButton(true);
  gameView_.setTouchEnabled(true);
  director().resume();
}

void PauseOverlay::takeExit(const Exit& exit) {
  gameApp().d1();
  close();
  exit.action();
}

void PauseOverlay::clickWith(void (*advertRequest)()) const {
  // `neverShown` takes the second order here. `goPause` does not come this way for it, but
  // `goResume` does and still sends its request to hide the banner.
  if (settings_.advert == Advert::beforeClick) advertRequest();
  gameApp().d1();
  if (settings_.advert != Advert::beforeClick) advertRequest();
}
