#pragma once

#include <array>

#include "engine/scene/Sprite.h"
#include "shell/Slot.h"

namespace engine {
class Label;
}

/// The picture of the batter with the experience bar and the three levels, shown on the menu and on
/// every result screen. It is built from the saved progress and anchored at its lower left corner.
class BatterPanel : public engine::Sprite {
 public:
  /// What differs between the screens. The levels are in the order power, contact, eye.
  struct Layout {
    float barY = 330;
    Slot expCaption;
    Slot maxNumber;
    Slot maxCaption;
    Slot bar;
    Slot fill;
    std::array<Slot, 3> levelCaptions;
    std::array<Slot, 3> levelNumbers;
  };

  explicit BatterPanel(const Layout& layout);

  /// Sets `gageUnit` from `experienceMax`, and the fill from `experience`.
  void showExperience();
  /// Sets the fill's horizontal scale; `fullExperienceBar` is full.
  void showFill(float length);
  void showExperienceMax();
  void showLevels();

 private:
  engine::Node* expFill_;
  engine::Label* expMaxLabel_;
  std::array<engine::Label*, 3> levelNumbers_;
};
