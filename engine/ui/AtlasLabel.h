#pragma once

#include "engine/ui/GlyphLabel.h"

namespace engine {

/// A number drawn from a row of equal cells that ends with the 9, anchored at its lower left
/// corner.
class AtlasLabel : public GlyphLabel {
 public:
  AtlasLabel(std::string_view text, std::string_view file, Size cell, char firstCharacter);
};

}  // namespace engine
