/*
 * Builds the nodes that several screens share, with their pictures, places and scales fixed here
 * so that the screens look alike. Each function adds its node to the given parent and returns a
 * reference for further changes. The back and achievements buttons differ only in place and
 * picture and go through `addLoneButton`.
 */
#include "shell/Widgets.h"

#include <utility>

#include "engine/gfx/Pictures.h"
#include "shell/Design.h"

using namespace engine;

namespace widgets {

BitmapLabel& addText(Node& parent, const Placement& placement, std::string_view text) {
  return parent.add<BitmapLabel>(placement, text, gameFont);
}

MenuItem& addWideButton(Menu& menu, Callback onPress, std::optional<int> tag) {
  return menu.add<MenuItem>({.scale = design::hdByHeight(), .tag = tag},
                            pictures().frame(wideButtonPicture),
                            pictures().frame(wideButtonPressedPicture), std::move(onPress));
}

Menu& addLoneButton(Node& parent, Placement placement, const Frame& picture, Callback onPress) {
  // `std::exchange` moves scale and rotation to the button and leaves 1 and 0 in the placement, so
  // this must come before the menu is added. Otherwise both would apply them, and a scale of 0.5
  // would end as 0.25.
  const Placement button{.scale = std::exchange(placement.scale, 1),
                         .rotation = std::exchange(placement.rotation, 0)};
  Menu& menu = parent.add<Menu>(placement);
  menu.add<MenuItem>(button, picture, picture, std::move(onPress));
  return menu;
}

Menu& addBackButton(Node& screen, Slot slot, Callback onPress) {
  return addLoneButton(screen, slot.with({.at = design::point(30, 30), .scale = design::hd()}),
                       pictures().whole(backArrowPicture), std::move(onPress));
}

Menu& addAchievementsButton(Node& parent, Slot slot, Callback onPress) {
  return addLoneButton(parent, slot.with({.at = design::point(45, 280), .scale = design::hd()}),
                       pictures().frame("Obj_achievement-hd.png"), std::move(onPress));
}

Sprite& addBackdrop(Node& parent, Placement placement, std::string_view file) {
  const Size size = pictures().texture(file)->size();
  placement.at = design::centre();
  // Width and height are scaled apart, so the picture's proportions may change: 960 by 640 in a
  // window of 480 by 480 gives 0.5 and 0.75.
  placement.scale = {design::width() / size.width, design::height() / size.height};
  return parent.add<Sprite>(placement, file);
}

}  // namespace widgets
