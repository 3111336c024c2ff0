/*
 * Builds both panels on one shared base, a scaled picture with a round close button and an X over
 * it. The two public functions then lay their own pictures and text on that base. Those are
 * children of the panel, so their positions are in its coordinates and its design::hd() scale
 * applies to them as well.
 */
#include "shell/MenuPopups.h"

#include "engine/gfx/Pictures.h"
#include "engine/ui/TrueTypeLabel.h"
#include "shell/ClosestAchievements.h"
#include "shell/Design.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

Node& addPanel(Node& parent, int z, widgets::Callback onClose) {
  // The z value is the caller's and orders the panel among the parent's children, so it must
  // exceed that of whatever the panel is to cover.
  auto& panel =
      parent.add<Sprite>({.at = design::centre(), .scale = design::hd(), .z = z}, "ca-hd.png");
  widgets::addLoneButton(panel, {.at = {652, 20}}, pictures().frame("Obj_circle-hd.png"),
                         std::move(onClose));
  widgets::addText(panel,
                   {.at = {630, -20}, .anchor = anchors::bottomLeft, .color = colors::yellow}, "X");
  return panel;
}

}  // namespace

Node& addGoldBatPopup(Node& parent, int z, std::function<void()> onClose) {
  Node& panel = addPanel(parent, z, std::move(onClose));
  panel.add<Sprite>({.at = {200, 230}, .anchor = anchors::bottomLeft}, "new-hd.png");
  widgets::addText(panel, {.at = {400, 150}, .scale = 0.4f},
                   "When you gather 10 Gold\nbats,you will get the\n'Gold Bat'effect.\ngo try!");
  panel.add<Sprite>({.at = {135, 135}, .scale = 1.4f}, "goldbat-hd.png");
  return panel;
}

Node& addClosestAchievements(Node& parent, int z, std::function<void()> onClose) {
  constexpr float lineSpacing = 60;
  Node& panel = addPanel(parent, z, std::move(onClose));
  // The first line stands at 180 and each further one 60 lower, so three lines stand at 180, 120
  // and 60.
  Point at{90, 180};
  for (const std::string& line : closestAchievementLines()) {
    panel.add<TrueTypeLabel>({.at = at, .anchor = anchors::bottomLeft}, line, standardFace, 22);
    at.y -= lineSpacing;
  }
  panel.add<Sprite>({.at = {185, 230}, .anchor = anchors::bottomLeft}, "closest-hd.png");
  return panel;
}
