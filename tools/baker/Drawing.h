#pragma once

#include "baker/Element.h"
#include "baker/Image.h"

namespace baker {

/// A source whose parts and names have all been filled in: plain SVG of a known nominal size.
class Drawing {
 public:
  Drawing(Path source, Element root);

  const Path& source() const { return source_; }
  const Element& root() const { return root_; }
  /// The name that the game asks for.
  std::string pictureName() const { return source_.stem().string() + ".png"; }
  int width() const { return width_; }
  int height() const { return height_; }

  Image render(double density) const;

 private:
  Path source_;
  Element root_;
  int width_;
  int height_;
};

}  // namespace baker
