/*
 * Builds the achievements screen and closes it in the way that fits how it was opened. The
 * constructor stacks the dark background, the buttons, the title and a sideways list, which asks
 * `makeCell` for its pages. Closing either pops the scene or leaves the removal to the HUD, as
 * decided by the flag read at construction.
 */
#include "shell/achievement.h"

#include "engine/gfx/Pictures.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "engine/ui/MessageBoxes.h"
#include "shell/AchievementPage.h"
#include "shell/CustomTableViewCell.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"
#include "shell/Session.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

enum Z { backdropZ = -1, buttonZ = 1, titleZ = 2 };
enum Tag { backTag = 1, titleTag = 2, pageTag = 123 };

constexpr std::uint8_t veilOpacity = 70;

/// The picture of one page, from the counters as they are now.
std::unique_ptr<Node> stripedSpriteWithColor1(int page) {
  // The list's index is used as the group itself, so the order of `AchievementGroup` is the order
  // of the pages.
  return std::make_unique<AchievementPage>(static_cast<AchievementGroup>(page));
}

std::unique_ptr<Node> makeCell(int index) {
  auto cell = std::make_unique<CustomTableViewCell>();
  cell->adopt({.tag = pageTag}, stripedSpriteWithColor1(index));
  return cell;
}

}  // namespace

std::unique_ptr<Scene> achievement::scene() { return sceneOf<achievement>(); }

achievement::achievement() : openedFromMenu_(achieveMenuFlag) {
  // Solid black under the half-transparent backdrop. Without it, a game that holds this screen
  // would show through.
  add<ColorLayer>({.anchor = anchors::bottomLeft, .z = backdropZ}, colors::black);
  widgets::addBackdrop(*this, {.z = backdropZ, .opacity = widgets::screenBackdropOpacity});
  // The veil darkens the backdrop once more: 120/255 of it shows, and 185/255 of that is left,
  // about a third.
  add<ColorLayer>({.anchor = anchors::bottomLeft}, colors::black, veilOpacity);

  widgets::addBackButton(*this, {buttonZ, backTag}, [this] { closeMenuCallBack(); });
  widgets::addLoneButton(*this,
                         {.at = design::point(450, 30), .scale = design::hd() * 0.6f, .z = buttonZ},
                         pictures().whole("android-icon.png"), [this] { achieveAndroid(); });
  widgets::addText(
      *this,
      {.at = design::point(240, 290), .scale = design::hd() * 0.7f, .z = titleZ, .tag = titleTag},
      "ACHIEVEMENT");

  // A cell is as large as the screen, so one page fills the view.
  add<ListView>({}, ListSettings{.size = size(),
                                 .direction = ListSettings::Direction::horizontal,
                                 .cellSize = size(),
                                 .cellCount = AchievementPage::count,
                                 .makeCell = makeCell});
}

void achievement::achieveAndroid() {
  // Without a sign-in the player gets a message, and the host is not asked to show anything.
  if (!googleSignInfo) return messageBoxes().show("need google+ sign in", "INFO");
  host().call(hostMethod::showAchievements);
}

void achievement::closeMenuCallBack() {
  hideAdmobJNI();
  gameApp().d1();
  // A game still runs under the screen on this way out, so no scene may be popped here; that would
  // end the game's own.
  if (!openedFromMenu_) return notifications().post(notice::removeAchieve);
  director().popScene();
  // Comes after the pop, as this screen's pictures count as used while its scene holds them.
  pictures().dropUnusedTextures();
}
