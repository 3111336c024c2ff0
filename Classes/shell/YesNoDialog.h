#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/ColorLayer.h"

/// A question on a panel that pops up over a dimmed window. It blocks no touches and does not close
/// by itself: whoever adds it disables the menus beneath and removes it on an answer.
class YesNoDialog : public engine::ColorLayer {
 public:
  struct Settings {
    std::string_view title;
    std::string_view message;
    std::function<void()> onYes;
    std::function<void()> onNo;
    /// The panel passes through these scales and keeps the last.
    std::array<float, 3> popScales{1.1f, 0.9f, 1.0f};
    float secondsPerScale = 0.1f;
  };

  explicit YesNoDialog(const Settings& settings);
};
