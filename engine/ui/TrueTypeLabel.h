#pragma once

#include "engine/gfx/TrueTypeFace.h"
#include "engine/ui/Label.h"

namespace engine {

/// The face of the engine's own widgets.
inline constexpr std::string_view standardFace = "arial";

/// Centred lines in a TrueType face, anchored at their centre and sharp at the window's real
/// density.
class TrueTypeLabel : public Label {
 public:
  TrueTypeLabel(std::string_view text, std::string_view face, float fontSize);

 protected:
  Size layOut() override;
  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  /// The text as it was last drawn.
  struct Raster {
    int fontPixels = 0;
    TextureRef letters;
  };

  TrueTypeFace& face_;
  float fontSize_;
  mutable Raster raster_;
};

}  // namespace engine
