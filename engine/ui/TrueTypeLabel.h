#pragma once

#include "engine/ui/Label.h"

namespace engine {

/// A text in a TrueType face, anchored at its centre and sharp at the window's real density.
class TrueTypeLabel : public Label {
 public:
  TrueTypeLabel(std::string_view text, std::string_view face, float fontSize,
                Alignment alignment = Alignment::centre);
};

}  // namespace engine
