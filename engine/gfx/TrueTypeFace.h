#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/Texture.h"

struct _TTF_Font;

namespace engine {

/// Measures and rasterises texts in one TrueType face. If no file of it can be read, its texts
/// still have a size, and show as placeholders.
class TrueTypeFace {
 public:
  /// Looks in the resource folder, and then among the system's fonts.
  explicit TrueTypeFace(std::string_view file);
  ~TrueTypeFace();

  /// The same whatever the window, so that a layout does not depend on it.
  Size measure(std::string_view utf8, float fontSize);
  /// White letters in centred lines, one texel to the nominal pixel. Null for a text that has no
  /// extent.
  TextureRef rasterise(const std::string& utf8, int fontSize);

 private:
  bool open(const std::string& path);

  std::string file_;
  std::string bytes_;
  std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)> font_;
};

}  // namespace engine
