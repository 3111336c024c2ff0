/*
 * Lays the text out and resizes the label only when the text differs.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  setSize(layOut());
}

}  // namespace engine
