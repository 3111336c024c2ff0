/*
 * Hands typing to the focused edit box and drops it when there is none.
 */
#include "engine/ui/Keyboard.h"

#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"

namespace engine {

void Keyboard::type(std::string_view utf8) {
  if (focus_) focus_->type(utf8);
}

void Keyboard::backspace() {
  if (focus_) focus_->backspace();
}

void Keyboard::pressReturn() {
  if (focus_) director().dispatch([this] { focus_->pressReturn(); });
}

void Keyboard::release(const EditBox& box) {
  // A box that has already lost the focus must not take it from the new holder.
  if (isWith(box)) focus_ = nullptr;
}

}  // namespace engine
