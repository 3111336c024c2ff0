#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

class BitmapFont;
class TrueTypeFace;

/// Loads each font once. A missing or broken one is logged and stands in as visible blots.
class Fonts : public Service<Fonts> {
 public:
  Fonts();
  ~Fonts();

  std::shared_ptr<const BitmapFont> bitmapFont(std::string_view file);
  /// "arial", "ArialMT" and "Helvetica" are all Liberation Sans, which has their measures.
  TrueTypeFace& face(std::string_view name);

 private:
  std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> bitmapFonts_;
  std::unique_ptr<TrueTypeFace> sans_;
};

inline Fonts& fonts() { return Fonts::current(); }

}  // namespace engine
