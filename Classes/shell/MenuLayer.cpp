/*
 * Builds the main menu on a strip of pages and pushes every game and screen from there. The
 * constructor loads the progress before it builds the parts that show it, and enteredStage brings
 * those parts up to date whenever the menu takes the stage. A game's start stores its number in
 * gamemode and waits in pendingStart_ until loading picks the scene by that number. A screen is
 * pushed at once, after any waiting start has been cancelled. The closest-achievements panel and
 * the exit dialog switch off menus beneath them, and closing them has to switch those on again.
 */
#include "shell/MenuLayer.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBoxes.h"
#include "shell/BatterPanel.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/HelpScene.h"
#include "shell/HighScores.h"
#include "shell/HostRequests.h"
#include "shell/MenuPopups.h"
#include "shell/ModeLocks.h"
#include "shell/OfflineScore.h"
#include "shell/OptionScene.h"
#include "shell/PageStrip.h"
#include "shell/Progress.h"
#include "shell/SaveFile.h"
#include "shell/Session.h"
#include "shell/Widgets.h"
#include "shell/YesNoDialog.h"
#include "shell/achievement.h"

using namespace engine;

namespace {

enum LayerZ { stripZ = 1, titleZ = 1, achievementsZ = 57, goldPopupZ = 61, dialogZ = 64 };
// These order only the strip's own children. The whole strip lies at 1 in the layer, so the panel
// at 60 in here is still below the achievements button at 57 out there.
enum StripZ { frontPageZ = 3, captionZ = 15, closestDimmerZ = 59, closestPanelZ = 60 };
enum Tag {
  titleTag = 2,
  firstCaptionTag = 15,
  batterTag = 25,
  achievementsTag = 57,
  dialogTag = 64
};

constexpr float startDelaySeconds = 0.1f;
constexpr std::uint8_t backdropOpacity = 128;
constexpr std::uint8_t closestDimmerOpacity = 130;

struct Caption {
  std::string_view text;
  Point at;
  Point anchor = anchors::centre;
  float scale = 0.7f;
};

// The buttons of addFrontPage bear no text of their own. These lie over them, and the last three
// together label the fourth button.
constexpr Caption frontPageCaptions[] = {
    {"NEW GAME", {355, 217}},
    {"OPTION", {350, 170}},
    {"HELP", {350, 123}},
    {"HALL", {280, 63}, anchors::bottomLeft},
    {"OF", {340, 65}, anchors::bottomLeft, 0.4f},
    {"FAME", {360, 63}, anchors::bottomLeft},
};

constexpr BatterPanel::Layout batterLayout{.barY = 320,
                                           .expCaption = {29},
                                           .maxNumber = {3, 50},
                                           .maxCaption = {3, 49},
                                           .bar = {3, 30},
                                           .fill = {3, 37},
                                           .levelCaptions = {{{3, 31}, {3, 33}, {3, 32}}},
                                           .levelNumbers = {{{3, 34}, {3, 35}, {3, 36}}}};

// The four values are compared as one, so a change in any of them makes refreshBatter redraw the
// panel.
std::array<int, 4> strength() {
  return {experience, currentPowerLevel, currentEyeLevel, currentContactLevel};
}

/// A milestone's reward can lift a level past the highest.
void capLevels() {
  for (int* level : {&currentEyeLevel, &currentPowerLevel, &currentContactLevel}) {
    *level = std::min(*level, maxLevel);
  }
}

/// Each family of modes is played by one scene, which finds its own mode in `gamemode`.
struct Starter {
  // The list only refers to its numbers. The copies made in factoryFor stay valid because the
  // starters below are constants that last for the whole run.
  std::initializer_list<int> modes;
  SceneFactory ModeScenes::*scene;
};

constexpr Starter homerunStart{{mode::minor, mode::major}, &ModeScenes::classic};
constexpr Starter moonStart{{mode::moonStar, mode::moonStar2}, &ModeScenes::moon};
constexpr Starter tranningStart{{mode::training}, &ModeScenes::training};
constexpr Starter newModeStart{{mode::bunt, mode::total, mode::faster, mode::giant, mode::cutter},
                               &ModeScenes::added};

// Looks for the number in each family's list: mode::giant is found in newModeStart and gives
// scenes.added. A number in no list gives an empty factory, which loading tests for before it
// pushes anything.
SceneFactory factoryFor(int modeNumber, const ModeScenes& scenes) {
  for (const Starter& starter : {homerunStart, moonStart, tranningStart, newModeStart}) {
    if (std::ranges::count(starter.modes, modeNumber) > 0) return scenes.*starter.scene;
  }
  return nullptr;
}

void comongsoonStart() {
  gameApp().d1();
  messageBoxes().show("'Called Shot' mode is coming.", "Coming Soon");
}

void resetScores() {
  using enum HighScoreTable;
  // The tables are listed by hand, so one added to the enum must be added here too, or a reset
  // would pass over it.
  for (auto table : {minor, major, moonStar, total, faster, giant, cutter, bunt, moonStar2}) {
    HighScores::GetHighScores().resetScores(table);
  }
}

}  // namespace

void MenuLayer::loadPictures() {
  // These stay loaded for the whole run: the games' own screens use them too.
  for (auto sheet : {"MenuC-hd.plist", "addMode-hd.plist", "back4-hd.plist"}) {
    pictures().loadSheet(sheet);
  }
  for (auto picture : {"pt-a-hd.png", "batting-hd.png"}) pictures().texture(picture);
}

std::unique_ptr<Scene> MenuLayer::scene(const ModeScenes& modeScenes) {
  // The splash has usually done this already. The repeat covers a menu that is built without it.
  loadPictures();
  return sceneOf<MenuLayer>(modeScenes);
}

// Members are built in the order the header declares them, so strip_ must stay ahead of lobby_ and
// modePages_, which both receive it. The callbacks capture this while the menu is still under
// construction, which works because the buttons call them only when pressed.
MenuLayer::MenuLayer(const ModeScenes& modeScenes)
    : modeScenes_(modeScenes),
      strip_(add<PageStrip>({.z = stripZ})),
      lobby_(*this, strip_, modeScenes.match),
      modePages_(strip_, {.modeStart = [this](int modeNumber) { modeStart(modeNumber); },
                          .multiStart = [this] { lobby_.multiStart(); },
                          .comongsoonStart = comongsoonStart}) {
  setBackKeyEnabled(true);
  hideAdmobJNI();
  widgets::addBackdrop(*this, {.opacity = backdropOpacity});
  addTitle();
  addFrontPage();
  achievementsButton_ = &widgets::addAchievementsButton(*this, {achievementsZ, achievementsTag},
                                                        [this] { achieveMentStart(); });

  // What follows reads saved values: the first-run flag, the levels, the gold-bat pieces and the
  // locks. Built before the load, the marks and numbers would show the starting values instead.
  loadProgress();
  // On a first run two panels are open at once. This one lies on top, being at 61 in the layer,
  // while the closest-achievements panel is inside the strip.
  if (firstRunFlag) goldBatFirstPopUp();
  addBatter();
  modePages_.showProgress();
  closestAchievement();

  observe(notice::resetScores, resetScores);
  gameApp().effect();
  gameApp().voice();
  // Comes after voice because both set the same music volume, so curSoundVal is the value that
  // holds.
  gameApp().bgm();
}

void MenuLayer::enteredStage() {
  seedRandomFromClock();
  // Must come before f4Play, which stays silent while a mode is running; the game just left may
  // still have its number here.
  gamemode = mode::menu;
  gameApp().f4Play();
  modePages_.refresh();
  refreshBatter();
  lobby_.showSignIn();
}

void MenuLayer::addTitle() {
  add<Sprite>({.at = design::point(60, 250),
               .anchor = anchors::bottomLeft,
               .scale = {design::hd(), design::hdByHeight()},
               .z = titleZ,
               .tag = titleTag},
              pictures().frame("sprt_main0-hd.png"));
}

void MenuLayer::addFrontPage() {
  // The six captions take the tags 15 to 20. An eleventh would reach 25, the batter's tag on the
  // same strip.
  int tag = firstCaptionTag;
  for (const Caption& caption : frontPageCaptions) {
    widgets::addText(strip_,
                     {.at = design::point(caption.at),
                      .anchor = caption.anchor,
                      .scale = design::hd() * caption.scale,
                      .z = captionZ,
                      .tag = tag++},
                     caption.text);
  }

  auto& menu = strip_.add<Menu>(
      {.at = design::point(350, 150), .z = frontPageZ, .tag = PageStrip::frontMenu});
  // The order must match the captions from top to bottom: NEW GAME, OPTION, HELP, HALL OF FAME.
  widgets::addWideButton(menu, [this] { newGameStart(); });
  widgets::addWideButton(menu, [this] { optionStart(); });
  widgets::addWideButton(menu, [this] { helpStart(); });
  widgets::addWideButton(menu, [this] { hallStart(); });
  menu.alignInColumn(3);
}

void MenuLayer::addBatter() {
  capLevels();
  // Taken after the capping, so that the remembered values are the ones the panel shows.
  shownStrength_ = strength();
  batter_ = &strip_.add<BatterPanel>({.at = design::point(45, 60),
                                      .scale = design::hdByHeight(),
                                      .z = frontPageZ,
                                      .tag = batterTag},
                                     batterLayout);
}

void MenuLayer::refreshBatter() {
  // The remembered levels are capped, so a level that a reward has lifted past maxLevel differs
  // from them and cannot slip through this return uncapped.
  if (strength() == shownStrength_) return;
  capLevels();
  shownStrength_ = strength();
  batter_->showExperience();
  batter_->showExperienceMax();
  batter_->showLevels();
}

void MenuLayer::goldBatFirstPopUp() {
  goldPopup_ = addGoldBatPopup(*this, goldPopupZ, [this] { goldPopClose(); });
}

// Dimmer and panel belong to the strip and only the front menu is switched off, so the
// achievements button can still be pressed while the panel is open. achieveMentStart therefore
// removes the panel itself.
void MenuLayer::closestAchievement() {
  strip_.setMenuEnabled(PageStrip::frontMenu, false);
  closestDimmer_ = strip_.add<ColorLayer>({.anchor = anchors::bottomLeft, .z = closestDimmerZ},
                                          colors::black, closestDimmerOpacity);
  closestPanel_ = addClosestAchievements(strip_, closestPanelZ, [this] { achievementClose(); });
}

void MenuLayer::achievementClose() {
  hideAdmobJNI();
  removeClosestPanel();
}

// Also runs when the panel was closed earlier, since each press of the achievements button comes
// through here. The handles may then refer to nodes that are already gone.
void MenuLayer::removeClosestPanel() {
  closestDimmer_.remove();
  closestPanel_.remove();
  strip_.setMenuEnabled(PageStrip::frontMenu, true);
}

void MenuLayer::newGameStart() {
  // On a first run the player goes straight to the training and does not see the mode pages.
  if (firstRunFlag) {
    startAfterDelay(mode::training);
  } else {
    strip_.goToNextPage();
  }
}

void MenuLayer::modeStart(int modeNumber) {
  gameApp().d1();
  // A locked mode returns here, before gamemode or a waiting start is touched, and the menu's tune
  // plays on.
  if (!isModeOpen(modeNumber)) return messageBoxes().show(lockMessage(modeNumber), "Lock");
  startAfterDelay(modeNumber);
  gameApp().f4Stop();
}

void MenuLayer::startAfterDelay(int modeNumber) {
  gamemode = modeNumber;
  optionMenuFlag = achieveMenuFlag = false;
  // A second press within the 0.1 seconds replaces the first, so only one game is pushed, the one
  // pressed last.
  pendingStart_.cancel();
  pendingStart_ = after(startDelaySeconds, [this] { loading(); });
}

void MenuLayer::loading() {
  host().call(hostMethod::loading);
  // The mode is read from gamemode only now, so whatever changes gamemode during the delay must
  // also cancel the start, as openScreen does.
  if (const SceneFactory game = factoryFor(gamemode, modeScenes_)) director().pushScene(game());
}

void MenuLayer::optionStart() {
  optionMenuFlag = true;
  openScreen(OptionScene::scene);
}

void MenuLayer::helpStart() { openScreen(HelpScene::scene); }

void MenuLayer::hallStart() { openScreen(OfflineScore::scene); }

void MenuLayer::achieveMentStart() {
  showAdvert();
  removeClosestPanel();
  achieveMenuFlag = true;
  openScreen(achievement::scene);
}

void MenuLayer::openScreen(const SceneFactory& screen) {
  gameApp().d1();
  gameApp().f4Stop();
  // A start that is still waiting would sleep with the menu and go off on the return.
  pendingStart_.cancel();
  // Takes back the number that a cancelled start had already stored.
  gamemode = mode::menu;
  director().pushScene(screen());
}

void MenuLayer::backKeyPressed() {
  // The dialog is a child of the layer, not of the strip, so switching off the strip's pages
  // leaves its own buttons working.
  setEnabledUnderDialog(false);
  makeAndShowAlertViewController("IMPORTANT", "Do you really want to exit?");
}

void MenuLayer::makeAndShowAlertViewController(std::string_view title, std::string_view message) {
  add<YesNoDialog>({.z = dialogZ, .tag = dialogTag},
                   YesNoDialog::Settings{.title = title,
                                         .message = message,
                                         .onYes = [this] { popupOk(); },
                                         .onNo = [this] { popupNo(); },
                                         .popScales = {0.7f, 0.5f, 0.6f},
                                         .secondsPerScale = 0.08f});
}

void MenuLayer::popupOk() {
  // Posted before the end, so that saving is requested while the application is still running.
  notifications().post(notice::saveGameData);
  director().end();
}

void MenuLayer::popupNo() {
  setEnabledUnderDialog(true);
  // This runs inside the dialog's own callback, so the dialog is removed last, when nothing more
  // is needed from it.
  removeChild(dialogTag);
}

void MenuLayer::setEnabledUnderDialog(bool enabled) {
  strip_.setPagesEnabled(enabled);
  achievementsButton_->setEnabled(enabled);
}
