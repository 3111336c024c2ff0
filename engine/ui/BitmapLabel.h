#pragma once

#include "engine/ui/Label.h"

namespace engine {

/// A text in a bitmap font, anchored at its centre, with its lines flush left.
class BitmapLabel : public Label {
 public:
  BitmapLabel(std::string_view text, std::string_view fontFile);
};

}  // namespace engine
