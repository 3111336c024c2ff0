/*
 * A button made of two sprites, of which exactly one shows. Every change of enabled_ or held_ is
 * followed by showState, which derives both visibilities from them.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem::MenuItem(Frame normal, Frame pressed, Callback callback)
    : normal_(add<Sprite>({.anchor = anchors::bottomLeft}, std::move(normal))),
      pressed_(add<Sprite>({.anchor = anchors::bottomLeft}, std::move(pressed))),
      callback_(std::move(callback)) {
  setAnchor(anchors::centre);
  // The normal sprite alone sets the size, so the area that isUnder tests stays the same while the
  // pressed one shows.
  setSize(normal_.size());
  showState();
}

MenuItem::MenuItem(std::string_view normalFile, std::string_view pressedFile, Callback callback)
    : MenuItem(pictures().whole(normalFile), pictures().whole(pressedFile), std::move(callback)) {}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  showState();
}

bool MenuItem::isUnder(Point onScreen) const {
  // Undoing the transform brings the point into the item's own space, where the box starts at the
  // origin.
  return Rect{0, 0, size().width, size().height}.contains(toScreen().undo(onScreen));
}

void MenuItem::setHeld(bool held) {
  held_ = held;
  showState();
}

void MenuItem::showState() {
  normal_.setVisible(enabled_ && !held_);
  pressed_.setVisible(!normal_.visible());
}

}  // namespace engine
