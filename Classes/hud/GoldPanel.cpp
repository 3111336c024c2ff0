/*
 * Answers the notice that a piece was taken by darkening the HUD and showing either the count or
 * the completion picture on top. Both hang on the same overlay handle, so removing the overlay
 * takes the whole panel away. The count closes by its button, the completion by a timer or a tap
 * notice, and each posts its own closing notice afterwards.
 */
#include "hud/GoldPanel.h"

#include <fmt/core.h>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "hud/Banners.h"
#include "hud/GameNotices.h"
#include "shell/Design.h"
#include "shell/Progress.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr std::uint8_t overlayOpacity = 191;

// Inside the count panel's picture.
constexpr Point titleAt{220, 220};
constexpr Point countAt{265, 90};
constexpr Point closeButtonAt{420, 190};

constexpr float completionLightScale = 3.5f;
constexpr float completionTurnSeconds = 3;
constexpr float completionSeconds = 3;

}  // namespace

Node& addGoldLight(Node& parent, const Placement& placement, float secondsPerTurn) {
  Node& light = parent.add<Sprite>(placement, "gold_light-hd.png");
  light.run(act::forever(act::rotateBy(secondsPerTurn, 360)));
  return light;
}

GoldPanel::GoldPanel(Node& hud, int z, std::function<void()> fireworks)
    : hud_(hud),
      z_(z),
      fireworks_(std::move(fireworks)),
      goldEat_(notifications().subscribe(notice::goldEat, [this] { goldEat(); })),
      goldAniStop_(notifications().subscribe(notice::goldAniStop, [this] { okGo(); })) {}

// A later game must not announce the reward of one that was left before the message.
GoldPanel::~GoldPanel() { goldCompleteAnimationFlag = false; }

void GoldPanel::goldEat() {
  // An overlay that is still up is dropped first, so two never lie on each other.
  overlay_.remove();
  overlay_ = hud_.add<ColorLayer>({.z = z_, .tag = z_}, colors::black, overlayOpacity);
  const int held = goldBatPiecesHeld();
  if (held == goldBatSlots) {
    showCompletion();
  } else {
    showCount(held);
  }
}

void GoldPanel::showCount(int held) {
  Node& panel =
      overlay_->add<Sprite>({.at = design::centre(), .scale = design::hd()}, "goldbat_ui01-hd.png");
  banners::glow(
      widgets::addText(panel, {.at = design::point(titleAt), .scale = design::hd()}, "GOLD BAT!"));
  widgets::addText(panel, {.at = design::point(countAt)},
                   fmt::format("{} / {}", held, goldBatSlots));
  Menu& goldPanelMenu = panel.add<Menu>({.at = design::point(closeButtonAt)});
  goldPanelMenu.add<MenuItem>({}, "main_x01-hd.png", "main_x02-hd.png", [this] { okGo2(); });
}

void GoldPanel::showCompletion() {
  fireworks_();
  addGoldLight(*overlay_,
               {.at = design::centre(), .scale = completionLightScale * design::hd(), .tag = 0},
               completionTurnSeconds);
  overlay_->add<Sprite>({.at = design::centre(), .scale = design::hd(), .z = 1, .tag = 1},
                        "complete-hd.png");
  overlay_->after(completionSeconds, [this] { okGo(); });
  // Set as soon as the completion shows, so it already holds when `goldOkComplete` is posted.
  goldCompleteAnimationFlag = true;
}

// Both the timer and a tap end up here, and the reward must be granted only once.
void GoldPanel::okGo() {
  if (!overlay_) return;
  // The handle is emptied before the notice goes out, so a listener finds the panel closed, and a
  // second call stops at the check above.
  overlay_.remove();
  notifications().post(notice::goldOkComplete);
}

// Needs no check for an open overlay, as its one caller is the button inside it.
void GoldPanel::okGo2() {
  overlay_.remove();
  notifications().post(notice::goldOk);
}
