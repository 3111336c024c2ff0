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
  const Placement button{.scale = std::exchange(placement.scale, 1),
                         .rotation = std::exchange(placement.rotation, 0)};
  Menu& menu = parent.add<Menu>(placement);
  menu.add<MenuItem>(button, picture, picture, std::move(onPress));
  return menu;
}

Menu& addBackButton(Node& screen, int z, std::optional<int> tag, Callback onPress) {
  return addLoneButton(screen,
                       {.at = design::point(30, 30), .scale = design::hd(), .z = z, .tag = tag},
                       pictures().whole(backArrowPicture), std::move(onPress));
}

Sprite& addBackdrop(Node& parent, Placement placement, std::string_view file) {
  const Size size = pictures().texture(file)->size();
  placement.at = design::centre();
  placement.scale = {design::width() / size.width, design::height() / size.height};
  return parent.add<Sprite>(placement, file);
}

}  // namespace widgets
