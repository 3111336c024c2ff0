#pragma once

#include "engine/ui/GlyphLabel.h"

namespace engine {

/// A text in a bitmap font, anchored at its centre, with its lines flush left.
class BitmapLabel : public GlyphLabel {
 public:
  BitmapLabel(std::string_view text, std::string_view fontFile);
};

}  // namespace engine
